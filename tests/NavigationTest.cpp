// Navigation: a surface bakes its mesh from the level's solids only when an agent first asks for a
// way, agents walk around walls to their destination, pass a doorway one after the other without
// ever overlapping, are stuck while a body holds them back (and not once they take a new way), and
// start afresh when the game puts them elsewhere.
#include "RuntimeFixture.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"

namespace sp {

class NavigationTest : public RuntimeFixture {
 protected:
  // A 30 m square yard with a wall across its middle (z = 0) that leaves a doorway `door` wide
  // at x = 0, or, with door 0, a wall that ends at x = 8.
  NavMeshSurface& Yard(float door) {
    SceneObject& level = runtime.CreateObject("Level");
    auto& surface = level.AddComponent<NavMeshSurface>();
    surface.size = {30, 4, 30};
    auto wall = [&](float left, float right) {
      SceneObject& o = runtime.CreateObject("Wall", &level);
      o.SetLocalPosition({(left + right) / 2, 1.5f, 0});
      o.AddComponent<BoxCollider>().size = {right - left, 3, 0.5f};
    };
    if (door > 0) {
      wall(-15, -door / 2);
      wall(door / 2, 15);
    } else {
      wall(-15, 8);
    }
    return surface;
  }
  NavMeshAgent& Soldier(const char* name, Vec3 at) {
    SceneObject& o = runtime.CreateObject(name, runtime.Find("Level"));
    o.SetLocalPosition(at);
    auto& body = o.AddComponent<CharacterController>();
    body.radius = 0.4f;
    body.height = 1.8f;
    return o.AddComponent<NavMeshAgent>();
  }
};

TEST_F(NavigationTest, TheMeshIsBakedOnlyWhenAnAgentFirstAsksForAWay) {
  NavMeshSurface& surface = Yard(0);
  NavMeshAgent& agent = Soldier("Soldier", {0, 0, -6});
  RunFrames(10);
  EXPECT_FALSE(surface.IsBaked());
  ASSERT_TRUE(agent.SetDestination({0, 0, 6}));
  EXPECT_TRUE(surface.IsBaked());
  // The way goes round the end of the wall: far longer than the straight 12 m.
  const auto length = surface.PathLength({0, 0, -6}, {0, 0, 6});
  ASSERT_TRUE(length);
  EXPECT_GT(*length, 2 * std::hypot(8.4f, 6.0f) - 0.5f);
  EXPECT_FALSE(surface.StraightWalk({0, 0, -6}, {0, 0, 6}));
  EXPECT_TRUE(surface.StraightWalk({0, 0, -6}, {5, 0, -3}));
  // Points inside the wall or outside the yard are not on the mesh.
  EXPECT_FALSE(surface.ClosestPoint({0, 0, 0}, 0.2f));
  EXPECT_FALSE(surface.ClosestPoint({40, 0, 0}, 2));
}

TEST_F(NavigationTest, AnAgentWalksAroundAWallToItsDestination) {
  Yard(0);
  NavMeshAgent& agent = Soldier("Soldier", {0, 0, -6});
  agent.speed = 4;
  ASSERT_TRUE(agent.SetDestination({0, 0, 6}));
  float widest = 0;
  for (int frame = 0; frame < 60 * 12 && !agent.Arrived(); ++frame) {
    RunFrames(1);
    widest = std::max(widest, agent.Object().Position().x);
  }
  EXPECT_TRUE(agent.Arrived());
  EXPECT_NEAR(agent.Object().Position().z, 6, 0.4f);
  EXPECT_GT(widest, 8);  // round the wall's end, not through it
  agent.Stop();
  const Vec3 stopped = agent.Object().Position();
  RunFrames(30);
  EXPECT_EQ(agent.Object().Position(), stopped);
  EXPECT_EQ(agent.Velocity(), Vec3{});
}

TEST_F(NavigationTest, TwoAgentsPassADoorwayWithoutEverOverlapping) {
  Yard(1.6f);
  NavMeshAgent& a = Soldier("A", {-0.6f, 0, -5});
  NavMeshAgent& b = Soldier("B", {0.6f, 0, -5});
  ASSERT_TRUE(a.SetDestination({-1.5f, 0, 6}));
  ASSERT_TRUE(b.SetDestination({1.5f, 0, 6}));
  float closest = 100;
  for (int frame = 0; frame < 60 * 10 && !(a.Arrived() && b.Arrived()); ++frame) {
    RunFrames(1);
    const Vec3 pa = a.Object().Position(), pb = b.Object().Position();
    closest = std::min(closest, std::hypot(pa.x - pb.x, pa.z - pb.z));
  }
  EXPECT_TRUE(a.Arrived());
  EXPECT_TRUE(b.Arrived());
  EXPECT_GE(closest, 0.8f - 0.02f);  // two radii: they touch at most
}

TEST_F(NavigationTest, AnAgentHeldBackIsStuckUntilItTakesANewWay) {
  Yard(1.6f);
  Soldier("Sentry", {0, 0, 0});  // stands in the doorway, out of the crowd, and blocks it
  NavMeshAgent& agent = Soldier("Soldier", {0, 0, -5});
  ASSERT_TRUE(agent.SetDestination({0, 0, 6}));
  for (int frame = 0; frame < 60 * 6 && !agent.Stuck(); ++frame) RunFrames(1);
  ASSERT_TRUE(agent.Stuck());
  // A way back into the open is not held back by the body in the doorway.
  ASSERT_TRUE(agent.SetDestination({-8, 0, -10}));
  EXPECT_FALSE(agent.Stuck());
  RunFrames(60);
  EXPECT_FALSE(agent.Stuck());
}

TEST_F(NavigationTest, TheCrowdHoldsEveryAgentOfTheLevelWhateverItsSetRoom) {
  NavMeshSurface& surface = Yard(0);
  surface.maxAgents = 2;
  std::vector<NavMeshAgent*> squad;
  for (int i = 0; i < 6; ++i)
    squad.push_back(&Soldier("Soldier", {-12 + 2.0f * static_cast<float>(i), 0, -6}));
  for (NavMeshAgent* agent : squad)
    ASSERT_TRUE(agent->SetDestination(agent->Object().Position() + Vec3(0, 0, -6)));
  RunFrames(60);
  for (NavMeshAgent* agent : squad) EXPECT_LT(agent->Object().Position().z, -7);
  EXPECT_FALSE(LoggedPart("no room"));
}

TEST_F(NavigationTest, AnAgentPutElsewhereByTheGameGoesOnFromThere) {
  Yard(0);
  NavMeshAgent& agent = Soldier("Soldier", {-10, 0, -6});
  ASSERT_TRUE(agent.SetDestination({-10, 0, -12}));
  RunFrames(30);
  agent.Object().SetPosition({10, 0, 6});  // beyond the wall
  for (int frame = 0; frame < 60 * 15 && !agent.Arrived(); ++frame) RunFrames(1);
  EXPECT_TRUE(agent.Arrived());
  EXPECT_NEAR(agent.Object().Position().x, -10, 0.4f);
  EXPECT_NEAR(agent.Object().Position().z, -12, 0.4f);
}

TEST_F(NavigationTest, HidingTheLevelTakesItsAgentsOutOfTheCrowd) {
  NavMeshSurface& surface = Yard(0);
  NavMeshAgent& agent = Soldier("Soldier", {-10, 0, -6});
  ASSERT_TRUE(agent.SetDestination({-10, 0, -12}));
  surface.Object().SetActive(false);
  EXPECT_FALSE(agent.HasDestination());
  surface.Object().SetActive(true);
  const Vec3 before = agent.Object().Position();
  RunFrames(30);
  EXPECT_EQ(agent.Object().Position(), before);
  EXPECT_TRUE(agent.SetDestination({-10, 0, -12}));
  RunFrames(30);
  EXPECT_LT(agent.Object().Position().z, before.z - 1);
}

}  // namespace sp
