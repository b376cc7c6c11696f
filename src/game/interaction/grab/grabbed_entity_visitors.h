#pragma once

#include "game/entities/core/entity_visitor.h"

// Letting go needs nothing beyond the stop visitor.
class ReleasePhysicalEntity {};

// Makes a character go limp, and marks it as held, when one of its limbs is taken that has not been torn off.
class StartGrabbedEntityVisitor : public IEntityVisitor {
public:
    void Visit(Game::Core::PhysicalEntity2D& /*baseEntity*/) override {}
    void Visit(Flesh& baseEntity) override;
    void Visit(Block& /*baseEntity*/) override {}
};

// Only takes the mark off: the character itself decides when it stands again.
class StopGrabbedEntityVisitor : public IEntityVisitor {
public:
    void Visit(Game::Core::PhysicalEntity2D& /*baseEntity*/) override {}
    void Visit(Flesh& baseEntity) override;
    void Visit(Block& /*baseEntity*/) override {}
};
