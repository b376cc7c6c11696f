#pragma once

namespace content {

// What blocks burst into: a template "Pieces/<material>" for each material that has sprites in assets/sprites/pieces.
void DefinePieces();

}  // namespace content
