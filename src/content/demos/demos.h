#pragma once

// The scenes that show the animation and posing tools. They are opened with --scene; the game refers to none of them.
namespace content {

// All of the below.
void DefineDemos();

// "Analysis" and "AnimatorWalk", with the walk cycle that they read.
void DefineAnimationDemos();
// "Posing" and "TestRagdoll".
void DefinePosingDemos();
// "SegmentArm".
void DefineArmDemo();

}  // namespace content
