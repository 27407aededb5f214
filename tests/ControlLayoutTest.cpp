// The control layout's editors and loaders when a scene leaves their control unset: nothing is
// stored that would send the mission's control to the corner, and the gap is logged once.
#include <gtest/gtest.h>

#include <algorithm>

#include "RuntimeFixture.h"
#include "controls/ControlFamily.h"
#include "controls/ControlLayout.h"
#include "controls/ControlTable.h"
#include "platform/device/Input.h"

namespace sp {
namespace {

class ControlLayoutTest : public RuntimeFixture {
 protected:
  long Count(const std::string& line) const {
    return std::count(log.Lines().begin(), log.Lines().end(), line);
  }

  std::size_t jump = *ControlTable::IndexOf("Jump");
};

TEST_F(ControlLayoutTest, AnEditorWithoutItsControlStoresNothingAndSaysSoOnce) {
  ControlLayout* editor = nullptr;
  Scene("Layout", [&](Runtime& rt) {
    SceneObject& copy = rt.CreateObject("Copy");
    copy.rect = UiRect{0, 0, 100, 100};
    editor = &ControlFamily::AddEditor(copy, jump);
    editor->control = Handle<SceneObject>();
  });
  Load("Layout");
  RunFrames(1);
  runtime.GetInput().Drag(editor->Object(), 300, 200);
  runtime.GetInput().Drag(editor->Object(), 310, 210);
  RunFrames(2);
  EXPECT_FALSE(store.HasKey("Customized6"));
  EXPECT_FALSE(store.HasKey("JumpX"));
  EXPECT_EQ(Count("Jump_Drag on 'Copy': no Jump control is set"), 1);
  // The copy itself still follows the finger.
  EXPECT_FLOAT_EQ(editor->Object().Position().x, 310);
}

TEST_F(ControlLayoutTest, ALoaderWithoutItsControlReadsTheLayoutAndSaysSoOnce) {
  store.SetString("Customized6", "true");
  store.SetFloat("JumpX", 40);
  ControlLayout* loader = nullptr;
  Scene("Mission", [&](Runtime& rt) {
    loader = &ControlFamily::AddLoader(rt.CreateObject("Holder"), jump);
    loader->control = Handle<SceneObject>();
  });
  Load("Mission");
  RunFrames(3);
  EXPECT_FLOAT_EQ(loader->ButtonPosition[0], 40);
  EXPECT_EQ(Count("Jump_Drop on 'Holder': no Jump control is set"), 1);
}

}  // namespace
}  // namespace sp
