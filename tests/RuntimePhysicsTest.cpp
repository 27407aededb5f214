// Time and physics: frame clocks, physics steps per frame, rigid bodies, character controllers,
// trigger contacts, ray casts, and which colliders the collision world holds.
#include "RuntimeFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CollisionWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

// Counts physics steps and trigger entries.
class RtContact : public Component {
  SP_COMPONENT(RtContact)
 public:
  int fixedUpdates = 0;
  // Names are copied as strings and repeats are kept, so a second entry by the same object shows
  // up as a second element.
  std::vector<std::string> entered;  // names of the objects of the colliders entered
  void FixedUpdate() override { ++fixedUpdates; }
  void OnTriggerEnter(Collider& other) override { entered.push_back(other.Object().Name()); }
};

SP_DESCRIBE(RtContact, c) {
  (void)c;
}

class RuntimePhysics : public RuntimeFixture {
 protected:
  // Runs one frame so the components created so far have started.
  void Settle() { RunFrames(1); }
};

TEST_F(RuntimePhysics, ClocksFollowTheTimeScale) {
  runtime.Time().timeScale = 0.5f;
  RunFrames(60);
  // Sixty frames of 1/60 s at half scale add up to 0.5 s of game time, while the unscaled clock
  // reaches the full 1.0 s.
  EXPECT_NEAR(runtime.Time().time, 0.5, 1e-9);
  EXPECT_NEAR(runtime.Time().unscaledTime, 1.0, 1e-9);
  EXPECT_FLOAT_EQ(runtime.Time().deltaTime, 0.5f / 60);
  EXPECT_FLOAT_EQ(runtime.Time().unscaledDeltaTime, 1.0f / 60);
  EXPECT_EQ(runtime.Time().frameCount, 60);
}

// The expected counts follow from a 0.02 s step fed by scaled time, with the remainder carried
// over between frames. One frame gives 0.0167 s and no step, two give 0.033 s and one step, and
// sixty give 1 s and 50 steps. Six frames land exactly on 0.1 s, so rounding must not lose the
// fifth step.
TEST_F(RuntimePhysics, PhysicsStepsFollowScaledTimeAndStopAtScaleZero) {
  struct Case {
    float scale;
    int frames;
    int steps;
  } cases[] = {{1, 1, 0},      {1, 2, 1},   {1, 6, 5},  {1, 60, 50},
               {0.5f, 60, 25}, {0, 600, 0}, {2, 30, 50}};
  for (const Case& c : cases) {
    Log caseLog;
    TestStoreBackend::Disk caseDisk;
    SettingsStore caseStore(std::make_unique<TestStoreBackend>(caseDisk), caseLog);
    HeadlessDevice caseDevice;
    // A new runtime for each case keeps leftover step time and counts from leaking into the next
    // one. It is declared after the store, device and log it is given, so it is destroyed before
    // them.
    Runtime rt(caseStore, caseDevice, caseLog);
    RtContact& counter = rt.CreateObject("Counter").AddComponent<RtContact>();
    rt.Frame(0);  // starts the counter without time passing
    // The scale is set only after the starting frame, so every frame counted below runs at the
    // scale of the case.
    rt.Time().timeScale = c.scale;
    for (int i = 0; i < c.frames; ++i) rt.Frame(kFrame);
    EXPECT_EQ(counter.fixedUpdates, c.steps)
        << "scale " << c.scale << ", " << c.frames << " frames";
  }
}

TEST_F(RuntimePhysics, RigidBodyFallsWithGravityAndDragAndRestsOnTheFloor) {
  SceneObject& ball = runtime.CreateObject("Ball");
  ball.SetLocalPosition({0, 1, 0});
  Rigidbody& body = ball.AddComponent<Rigidbody>();
  Settle();
  // Settle left 1/60 s unspent, which is too short for a step. Adding 0.02 s below makes about
  // 0.037 s, enough for one step but not two.
  runtime.Time().timeScale = 0;  // no steps while we set up one exact step
  body.useGravity = false;
  body.drag = 1;
  body.velocity = {10, 0, 0};
  runtime.Time().timeScale = 1;
  runtime.Frame(0.02);
  // Drag divides the speed by 1 + drag * step = 1.02. The position then moves by the new speed,
  // not the old one: 10 / 1.02 * 0.02 = 0.2 / 1.02.
  EXPECT_FLOAT_EQ(body.velocity.x, 10.0f / 1.02f);
  EXPECT_FLOAT_EQ(ball.Position().x, 0.2f / 1.02f);
  body.useGravity = true;
  body.drag = 0;
  RunFrames(120);
  // The ball has no collider, so the floor stops the object's own position. Both values are
  // compared exactly: the body must be set on the floor with its fall speed cleared, not left
  // hovering close to it.
  EXPECT_EQ(ball.Position().y, 0.0f);
  EXPECT_EQ(body.velocity.y, 0.0f);
}

TEST_F(RuntimePhysics, TriggerEntryIsReportedOnceToBothSidesUntilTheBodyLeaves) {
  SceneObject& zone = runtime.CreateObject("Zone");
  zone.AddComponent<BoxCollider>().isTrigger = true;
  RtContact& zoneProbe = zone.AddComponent<RtContact>();
  SceneObject& ball = runtime.CreateObject("Ball");
  ball.SetLocalPosition({-5, 0, 0});
  Rigidbody& body = ball.AddComponent<Rigidbody>();
  body.useGravity = false;
  ball.AddComponent<SphereCollider>().radius = 0.25f;
  RtContact& ballProbe = ball.AddComponent<RtContact>();
  // Through the zone and out: 10 units at 5 units/s over 2 s.
  body.velocity = {5, 0, 0};
  RunFrames(120);
  // The ball overlaps the zone while its x is between -0.75 and 0.75 (half the box plus the
  // radius). At 0.1 units a step that lasts about 15 steps, yet only the first may report.
  EXPECT_EQ(zoneProbe.entered, (std::vector<std::string>{"Ball"}));
  EXPECT_EQ(ballProbe.entered, (std::vector<std::string>{"Zone"}));
  // Coming back is a new entry.
  body.velocity = {-5, 0, 0};
  // One second at 5 units/s brings the ball from x = 5 back to about 0, so it is still inside the
  // zone when the zone is hidden.
  RunFrames(60);
  EXPECT_EQ(zoneProbe.entered.size(), 2u);
  // A hidden trigger reports nothing.
  zone.SetActive(false);
  body.velocity = {5, 0, 0};
  RunFrames(120);
  // The count is read on the ball's side, which stays shown: one entry for each earlier pass and
  // none from the hidden zone.
  EXPECT_EQ(ballProbe.entered.size(), 2u);
}

TEST_F(RuntimePhysics, ControllerWithoutColliderEntersTriggersAsASphereOfItsRadius) {
  SceneObject& zone = runtime.CreateObject("Zone");
  SphereCollider& trigger = zone.AddComponent<SphereCollider>();
  trigger.isTrigger = true;
  trigger.radius = 1;
  RtContact& zoneProbe = zone.AddComponent<RtContact>();
  SceneObject& walker = runtime.CreateObject("Walker");
  walker.SetLocalPosition({2.0f, 0, 0});
  CharacterController& controller = walker.AddComponent<CharacterController>();
  controller.radius = 0.5f;
  RtContact& walkerProbe = walker.AddComponent<RtContact>();
  // At a distance of 2.0 the two spheres, with radii of 1 and 0.5, are still 0.5 apart.
  RunFrames(10);
  EXPECT_TRUE(walkerProbe.entered.empty());
  controller.Move({-0.6f, 0, 0});  // 1.4 from the centre: within 1 + 0.5
  RunFrames(10);
  EXPECT_EQ(walkerProbe.entered, (std::vector<std::string>{"Zone"}));
  // The trigger's side needs a collider of the body to report.
  EXPECT_TRUE(zoneProbe.entered.empty());
}

TEST_F(RuntimePhysics, CharacterControllerStaysOnOrAboveTheFloor) {
  SceneObject& player = runtime.CreateObject("Player");
  CharacterController& controller = player.AddComponent<CharacterController>();
  controller.Move({1, 2, 0});
  EXPECT_FALSE(controller.IsGrounded());
  EXPECT_EQ(player.Position(), (Vec3{1, 2, 0}));
  // Move acts at once, without a frame. Height would become 2 - 5 = -3 and is held at 0, while the
  // sideways part of the same move is still applied in full.
  controller.Move({0, -5, 3});
  EXPECT_TRUE(controller.IsGrounded());
  EXPECT_EQ(player.Position(), (Vec3{1, 0, 3}));
}

TEST_F(RuntimePhysics, RaycastHitsTheNearestShownSolidCollider) {
  auto place = [&](const char* name, Vec3 at) -> SceneObject& {
    SceneObject& o = runtime.CreateObject(name);
    o.SetLocalPosition(at);
    return o;
  };
  place("Trigger", {0, 0, 2}).AddComponent<SphereCollider>().isTrigger = true;
  place("Hidden", {0, 0, 3}).AddComponent<SphereCollider>().Object().SetActive(false);
  place("Near", {0, 0, 5}).AddComponent<BoxCollider>();
  place("Far", {0, 0, 8}).AddComponent<SphereCollider>();
  // With a radius of 0.5 at x = 3, this one never reaches the ray along x = 0, although it is the
  // closest in z.
  place("Aside", {3, 0, 1}).AddComponent<SphereCollider>();

  // The direction has length 2 on purpose: distances are in world units, so the box face at 5 -
  // 0.5 gives 4.5, not 2.25.
  auto hit = runtime.GetPhysics().Raycast({0, 0, 0}, {0, 0, 2}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Object().Name(), "Near");
  EXPECT_FLOAT_EQ(hit->distance, 4.5f);
  EXPECT_FLOAT_EQ(hit->point.z, 4.5f);
  // The limit of 4 ends the ray short of the face at 4.5.
  EXPECT_FALSE(runtime.GetPhysics().Raycast({0, 0, 0}, {0, 0, 1}, 4));
  EXPECT_FALSE(runtime.GetPhysics().Raycast({0, 0, 0}, {0, 0, -1}, 100));
  auto fromBehind = runtime.GetPhysics().Raycast({0, 0, 20}, {0, 0, -1}, 100);
  ASSERT_TRUE(fromBehind);
  EXPECT_EQ(fromBehind->collider->Object().Name(), "Far");
  // Coming from z = 20, the ray meets the far side of the sphere at 8 + 0.5, so the distance is
  // 11.5.
  EXPECT_FLOAT_EQ(fromBehind->distance, 11.5f);

  // Overlap queries see triggers too.
  auto touching = runtime.GetPhysics().OverlapSphere({0, 0, 2}, 0.1f);
  // The query reaches only to z = 2.1, while the hidden sphere would begin at 2.5, so the trigger
  // is the one candidate.
  ASSERT_EQ(touching.size(), 1u);
  EXPECT_EQ(touching[0]->Object().Name(), "Trigger");
}

TEST_F(RuntimePhysics, TurnedBoxesAreHitAndEnteredWhereTheyLie) {
  // A long box turned a quarter: it runs along z, not x.
  SceneObject& beam = runtime.CreateObject("Beam");
  beam.SetLocalEulerAngles({0, 90, 0});
  beam.AddComponent<BoxCollider>().size = {8, 1, 1};
  // Turned, the beam covers z from -4 to 4 and x from -0.5 to 0.5, so this ray hits after 4.5
  // units. Without the turn the box would end at z = 0.5 and the ray at z = 3 would miss.
  auto hit = runtime.GetPhysics().Raycast({-5, 0, 3}, {1, 0, 0}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Object().Name(), "Beam");
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.x, -1, 1e-3f);
  EXPECT_FALSE(runtime.GetPhysics().Raycast({-5, 0, 0}, {0, 0, 1}, 4.4f));

  SceneObject& zone = runtime.CreateObject("Zone");
  zone.SetLocalEulerAngles({0, 90, 0});
  auto& trigger = zone.AddComponent<BoxCollider>();
  trigger.isTrigger = true;
  trigger.size = {8, 1, 1};
  RtContact& zoneProbe = zone.AddComponent<RtContact>();
  SceneObject& ball = runtime.CreateObject("Ball");
  // At z = 3.2 the ball lies inside the turned zone, but would be well outside it if the rotation
  // were ignored.
  ball.SetLocalPosition({0, 0, 3.2f});
  ball.AddComponent<Rigidbody>().useGravity = false;
  ball.AddComponent<SphereCollider>().radius = 0.1f;
  RunFrames(3);
  EXPECT_EQ(zoneProbe.entered, (std::vector<std::string>{"Ball"}));
}

TEST_F(RuntimePhysics, QueriesSeeMovesAndDestroysAtOnce) {
  SceneObject& carrier = runtime.CreateObject("Carrier");
  SceneObject& target = runtime.CreateObject("Target", &carrier);
  target.SetLocalPosition({0, 0, 5});
  SphereCollider& shape = target.AddComponent<SphereCollider>();
  // No frame runs anywhere in this test, so each change has to be visible to the very next query
  // without waiting for a physics step.
  Physics& physics = runtime.GetPhysics();
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100));
  // Moved itself, or with its parent, between two queries of one frame.
  target.SetPosition({3, 0, 5});
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100));
  EXPECT_TRUE(physics.Raycast({3, 0, 0}, {0, 0, 1}, 100));
  // The target keeps its local offset of (3, 0, 5), so moving the parent to x = -3 puts it back on
  // the ray at x = 0.
  carrier.SetPosition({-3, 0, 0});
  EXPECT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100));
  // A larger shape once refreshed.
  shape.radius = 2;
  physics.Refresh(shape);
  // The sphere's near surface is now at 5 - 2 = 3 instead of 4.5.
  EXPECT_NEAR(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100)->distance, 3, 0.01f);
  // The shooter's own body is passed through.
  EXPECT_FALSE(physics.Raycast({0, 0, 5}, {0, 0, 1}, 100, &carrier));
  // Asked to be destroyed, it is gone for every query of the rest of the frame.
  runtime.Destroy(shape);
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100));
  EXPECT_TRUE(physics.OverlapSphere({0, 0, 5}, 1).empty());
}

TEST_F(RuntimePhysics, OnlyTheCollidersOfShownObjectsAreInTheWorld) {
  // Thirty level groups of ten solids, all hidden but one.
  std::vector<SceneObject*> levels;
  for (int level = 0; level < 30; ++level) {
    SceneObject& group = runtime.CreateObject("Level");
    // The group is hidden before its crates exist, so colliders added under a hidden parent must
    // stay out of the world from the start.
    group.SetActive(level == 0);
    for (int i = 0; i < 10; ++i) runtime.CreateObject("Crate", &group).AddComponent<BoxCollider>();
    levels.push_back(&group);
  }
  CollisionWorld& world = runtime.GetPhysics().World();
  EXPECT_EQ(world.ShapeCount(), 10);
  levels[0]->SetActive(false);
  levels[7]->SetActive(true);
  // Ten shapes leave and ten enter, with no frame run in between. The floor is not counted as a
  // shape.
  EXPECT_EQ(world.ShapeCount(), 10);
  // Disabling a single collider removes just that shape; its crate and the other nine stay shown.
  levels[7]->GetComponentInChildren<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(world.ShapeCount(), 9);
}

TEST_F(RuntimePhysics, RigidBodiesBounceOffSolidsAndComeToRestOnThem) {
  SceneObject& wall = runtime.CreateObject("Wall");
  wall.SetLocalPosition({5, 1.5f, 0});
  wall.AddComponent<BoxCollider>().size = {1, 3, 10};
  SceneObject& crate = runtime.CreateObject("Crate");
  crate.SetLocalPosition({-4, 0.5f, 0});
  crate.AddComponent<BoxCollider>();

  SceneObject& thrown = runtime.CreateObject("Thrown");
  thrown.SetLocalPosition({0, 1, 0});
  thrown.AddComponent<SphereCollider>().radius = 0.1f;
  Rigidbody& throwBody = thrown.AddComponent<Rigidbody>();
  throwBody.velocity = {12, 2, 0};
  SceneObject& dropped = runtime.CreateObject("Dropped");
  dropped.SetLocalPosition({-4, 3, 0});
  dropped.AddComponent<SphereCollider>().radius = 0.1f;
  Rigidbody& dropBody = dropped.AddComponent<Rigidbody>();
  // The wall's near face is at x = 4.5. At 12 units/s the ball gets there in under 0.4 s, so 40
  // frames (0.67 s) leave time for the bounce.
  RunFrames(40);
  EXPECT_LT(throwBody.velocity.x, 0);  // back off the wall
  EXPECT_LT(thrown.Position().x, 4.5f);
  RunFrames(300);
  // The crate's top is at y = 1, and the sphere's radius of 0.1 puts its centre at 1.1.
  EXPECT_NEAR(dropped.Position().y, 1.1f, 0.02f);  // on the crate's top
  EXPECT_TRUE(dropBody.IsGrounded());
  EXPECT_EQ(dropBody.velocity, Vec3{});
  // On the floor the radius is not added: the object's own position comes to rest at exactly 0,
  // unlike on a collider.
  EXPECT_EQ(thrown.Position().y, 0);
}

}  // namespace sp
