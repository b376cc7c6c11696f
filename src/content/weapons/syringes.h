#pragma once

namespace content {

void DefineSyringes();
void AddSyringeControllers();

}  // namespace content
