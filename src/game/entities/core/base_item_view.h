#pragma once

#include "game/prelude.h"

class IBaseItemVisitor;

// Sits on the root of every spawnable item and tells its kind. The item registry knows items by it.
class BaseItemView : public Component {
public:
    virtual void Accept(IBaseItemVisitor& visitor) = 0;
};
