#pragma once

namespace content {

// The six guns, and their bullets.
void DefineFirearms();

}  // namespace content
