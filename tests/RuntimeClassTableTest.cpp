// The class table: operations with their arguments, fields, static fields and their reset, enum
// names, and the built-in classes' entries.
#include "RuntimeFixture.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/reflect/ClassTable.h"
#include "platform/ui/Text.h"

namespace sp {

// Declares an enumeration and a component whose operations append a line to `calls`, registers
// both with the class table, and then drives them through the table's entries. An operation's
// arguments take two steps: Coerce or CoerceSingle turns loose values into the parameter types or
// gives nothing, and only a successful result goes on to invoke. Fields are reached through set,
// get, size and target, which take the object and an index. Static fields live outside any
// component and outlast a runtime, so the fixture resets them before and after each test.
enum class RtFlavour { Plain = 0, Spicy = 1, Sweet = 4 };
const EnumInfo& DescribeEnum(RtFlavour);
// The numbers have a gap, so a name's place in the list is not its value: Sweet is third but must
// convert to 4.
SP_DESCRIBE_ENUM(RtFlavour, {{"Plain", 0}, {"Spicy", 1}, {"Sweet", 4}})

class RtDescribed : public Component {
  SP_COMPONENT(RtDescribed)
 public:
  // A handle, not a raw pointer: it reads empty once its component is destroyed, which the scene
  // load in the statics test relies on.
  static inline Handle<RtDescribed> instance;
  static inline int launches = 0;
  int count = 0;
  float speed = 1;
  std::string title;
  RtFlavour flavour = RtFlavour::Plain;
  // Three entries make index 2 the last valid one and index 3 the first outside.
  std::vector<int> levels{1, 2, 3};
  Handle<SceneObject> target;
  Handle<Text> label;
  std::vector<Handle<SceneObject>> panels;
  // Holds one line per operation call, in call order. It is left out of the description below, so
  // tests read it directly.
  std::vector<std::string> calls;

  void Reset() { calls.push_back("Reset"); }
  void AddCoins(int n) { calls.push_back("AddCoins " + std::to_string(n)); }
  // std::to_string writes a float with six decimals, so an argument of 2 is recorded as "SetSpeed
  // 2.000000".
  void SetSpeed(float s) { calls.push_back("SetSpeed " + std::to_string(s)); }
  void Greet(const std::string& who) { calls.push_back("Greet " + who); }
  // Records the number, so choosing by the name Spicy leaves "Choose 1".
  void Choose(RtFlavour f) { calls.push_back("Choose " + std::to_string(static_cast<int>(f))); }
  void Order(const std::string& dish, RtFlavour f, float portions) {
    calls.push_back("Order " + dish + " " + std::to_string(static_cast<int>(f)) + " " +
                    std::to_string(portions));
  }
};

// The strings given here are the keys that FindOperation and FindField look up; a member not
// listed cannot be found by name.
SP_DESCRIBE(RtDescribed, c) {
  c.Operation("Reset", &RtDescribed::Reset);
  c.Operation("AddCoins", &RtDescribed::AddCoins);
  c.Operation("SetSpeed", &RtDescribed::SetSpeed);
  c.Operation("Greet", &RtDescribed::Greet);
  c.Operation("Choose", &RtDescribed::Choose);
  c.Operation("Order", &RtDescribed::Order);
  c.Field("count", &RtDescribed::count);
  c.Field("speed", &RtDescribed::speed);
  c.Field("title", &RtDescribed::title);
  c.Field("flavour", &RtDescribed::flavour);
  c.Field("levels", &RtDescribed::levels);
  c.Field("target", &RtDescribed::target);
  c.Field("label", &RtDescribed::label);
  c.Field("panels", &RtDescribed::panels);
  // The address of a static member is an ordinary pointer, so these two entries work without an
  // object.
  c.Static("instance", &RtDescribed::instance);
  c.Static("launches", &RtDescribed::launches);
}

class RuntimeClassTable : public RuntimeFixture {};

TEST_F(RuntimeClassTable, OperationsAreCalledByNameWithTheirArgumentsConverted) {
  const ClassInfo* info = ClassTable::Find("RtDescribed");
  ASSERT_NE(info, nullptr);
  RtDescribed& d = runtime.CreateObject("D").AddComponent<RtDescribed>();
  // One value, as a button or an animation event passes it.
  struct Case {
    const char* op;
    Value arg;
  } cases[] = {{"Reset", Value{}}, {"Reset", 7},  // no argument: any value is ignored
               {"AddCoins", 5},    {"SetSpeed", 2},
               {"SetSpeed", 0.5f}, {"Greet", std::string("Ann")},
               {"Choose", 4},      {"Choose", std::string("Spicy")}};
  for (const Case& c : cases) {
    const OperationInfo* op = info->FindOperation(c.op);
    ASSERT_NE(op, nullptr) << c.op;
    // The result is empty when the value does not fit, so it is checked before being dereferenced
    // for invoke.
    std::optional<std::vector<Value>> args = op->CoerceSingle(c.arg);
    ASSERT_TRUE(args) << c.op;
    op->invoke(d, *args);
  }
  // A whole argument list, each converted to its parameter.
  const OperationInfo* order = info->FindOperation("Order");
  ASSERT_EQ(order->parameters.size(), 3u);
  // Compares addresses: the parameter must point at the very description DescribeEnum returns. The
  // argument there only selects the overload.
  EXPECT_EQ(order->parameters[1].enumInfo, &DescribeEnum(RtFlavour{}));
  // Sweet becomes 4 by its name and the int 2 becomes a float, giving "Order soup 4 2.000000".
  auto args = order->Coerce({std::string("soup"), std::string("Sweet"), 2});
  ASSERT_TRUE(args);
  order->invoke(d, *args);
  EXPECT_EQ(d.calls, (std::vector<std::string>{"Reset", "Reset", "AddCoins 5", "SetSpeed 2.000000",
                                               "SetSpeed 0.500000", "Greet Ann", "Choose 4",
                                               "Choose 1", "Order soup 4 2.000000"}));
  // Arguments that do not fit are refused, not guessed: a wrong type or name, too few or too
  // many, and a single value for an operation of several parameters.
  EXPECT_FALSE(info->FindOperation("AddCoins")->CoerceSingle(std::string("5")));
  // Only an operation without parameters accepts an empty value; it is not turned into an empty
  // string.
  EXPECT_FALSE(info->FindOperation("Greet")->CoerceSingle(Value{}));
  EXPECT_FALSE(info->FindOperation("Choose")->CoerceSingle(std::string("Bitter")));
  // "two" is text where a float is wanted. One argument that does not fit refuses the whole list.
  EXPECT_FALSE(order->Coerce({std::string("soup"), 5, std::string("two")}));
  EXPECT_FALSE(order->Coerce({std::string("soup"), 4}));
  EXPECT_FALSE(order->Coerce({std::string("soup"), 4, 1, 1}));
  EXPECT_FALSE(order->CoerceSingle(std::string("soup")));
  EXPECT_EQ(info->FindOperation("Missing"), nullptr);
}

TEST_F(RuntimeClassTable, FieldsReadAndWriteValuesListsAndReferences) {
  const ClassInfo& info = RtDescribed::Class();
  RtDescribed& d = runtime.CreateObject("D").AddComponent<RtDescribed>();
  SceneObject& panel = runtime.CreateObject("Panel");
  Text& text = panel.AddComponent<Text>();
  d.target = &panel;
  d.label = &text;
  d.panels = {Handle<SceneObject>(&panel), Handle<SceneObject>()};

  const FieldInfo* count = info.FindField("count");
  ASSERT_TRUE(count && count->kind == FieldKind::Value && count->valueKind == ValueKind::Int);
  // The second argument is the index into a list; a single value is addressed with 0.
  EXPECT_TRUE(count->set(&d, 0, 12));
  EXPECT_EQ(d.count, 12);
  // A refused set leaves the field as it was: the get below still reads 12.
  EXPECT_FALSE(count->set(&d, 0, std::string("twelve")));
  EXPECT_EQ(count->get(&d, 0), Value{12});
  EXPECT_TRUE(info.FindField("speed")->set(&d, 0, 3));  // an int fits a float
  EXPECT_EQ(d.speed, 3.0f);
  EXPECT_TRUE(info.FindField("flavour")->set(&d, 0, 4));
  EXPECT_EQ(d.flavour, RtFlavour::Sweet);
  EXPECT_EQ(info.FindField("flavour")->enumInfo->NameOf(4), "Sweet");

  const FieldInfo* levels = info.FindField("levels");
  ASSERT_EQ(levels->kind, FieldKind::ValueList);
  EXPECT_EQ(levels->size(&d), 3u);
  // Setting replaces an entry and never grows the list, so the vector still has three entries
  // after index 3 is refused.
  EXPECT_TRUE(levels->set(&d, 2, 30));
  EXPECT_FALSE(levels->set(&d, 3, 40));  // outside the list
  EXPECT_EQ(d.levels, (std::vector<int>{1, 2, 30}));

  EXPECT_EQ(info.FindField("target")->kind, FieldKind::ObjectRef);
  EXPECT_EQ(info.FindField("target")->target(&d, 0), &panel);
  EXPECT_EQ(info.FindField("label")->kind, FieldKind::ComponentRef);
  EXPECT_EQ(info.FindField("label")->target(&d, 0), &text);
  const FieldInfo* panels = info.FindField("panels");
  EXPECT_EQ(panels->kind, FieldKind::ObjectList);
  EXPECT_EQ(panels->target(&d, 0), &panel);
  // An empty handle in a list keeps its place and reads as null.
  EXPECT_EQ(panels->target(&d, 1), nullptr);
  runtime.Destroy(panel);
  // No frame has run since Destroy: the reference reads empty at once.
  EXPECT_EQ(info.FindField("target")->target(&d, 0), nullptr);  // gone reads empty
}

TEST_F(RuntimeClassTable, StaticFieldsNeedNoComponentAndResetToTheirStartValues) {
  const ClassInfo& info = RtDescribed::Class();
  RtDescribed& d = runtime.CreateObject("D").AddComponent<RtDescribed>();
  // Written directly in C++ and read back through the table, so both must refer to the same
  // variable.
  RtDescribed::instance = &d;
  const FieldInfo* launches = info.FindField("launches");
  ASSERT_TRUE(launches->isStatic);
  EXPECT_TRUE(launches->set(nullptr, 0, 3));
  EXPECT_EQ(RtDescribed::launches, 3);
  EXPECT_EQ(info.FindField("instance")->target(nullptr, 0), &d);
  // Scene loads keep static values; a fresh launch puts them back.
  Scene("Empty", [](Runtime&) {});
  Load("Empty");
  EXPECT_EQ(RtDescribed::launches, 3);
  EXPECT_FALSE(RtDescribed::instance);  // its object went with the old scene
  // Puts a living component in, so that only the reset can be what empties the handle.
  RtDescribed::instance = &runtime.CreateObject("E").AddComponent<RtDescribed>();
  ClassTable::ResetStatics();
  EXPECT_EQ(RtDescribed::launches, 0);
  EXPECT_FALSE(RtDescribed::instance);
}

TEST_F(RuntimeClassTable, EnumValuesAreFoundByNameAcrossEnumerations) {
  // No enumeration is named in the call: the value name alone is searched for among the described
  // ones.
  EXPECT_EQ(EnumInfo::FindValue("Sweet"), 4);
  EXPECT_EQ(EnumInfo::FindValue("NoSuchValue"), std::nullopt);
  // A number that has no name comes back as its digits, so the result is never empty for 9.
  EXPECT_EQ(DescribeEnum(RtFlavour{}).NameOf(9), "9");
}

TEST_F(RuntimeClassTable, BuiltInClassesDescribeTheirFields) {
  struct Case {
    const char* cls;
    std::vector<const char*> fields;
  } cases[] = {{"Text", {"text"}},
               {"Button", {"interactable"}},
               {"Image", {"sprite"}},
               {"Canvas", {"sortingOrder"}},
               {"Camera", {"farClipPlane"}},
               {"Animation", {"playAutomatically"}},
               {"Animator", {}},
               {"AudioSource", {"clip", "loop"}},
               {"SphereCollider", {"radius", "isTrigger"}},
               {"BoxCollider", {"size", "isTrigger"}},
               {"Rigidbody", {"drag", "velocity"}},
               {"CharacterController", {"radius"}}};
  for (const Case& c : cases) {
    const ClassInfo* info = ClassTable::Find(c.cls);
    ASSERT_NE(info, nullptr) << c.cls;
    for (const char* field : c.fields)
      EXPECT_NE(info->FindField(field), nullptr) << c.cls << "." << field;
    // The table can add a component of the class by name.
    SceneObject& o = runtime.CreateObject(c.cls);
    // Comparing the addresses of the two descriptions shows that addTo made a component of exactly
    // the class looked up.
    EXPECT_EQ(&info->addTo(o).GetClass(), info);
  }
}

}  // namespace sp
