#pragma once

namespace content {

// What keeps track of built blocks, welds them and makes them collapse.
void AddConstructions();

}  // namespace content
