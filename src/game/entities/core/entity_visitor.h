#pragma once

class Block;
class Flesh;

namespace Game::Core {
class PhysicalEntity2D;
}

// Work that differs between limbs, blocks and all other entities.
class IEntityVisitor {
public:
    virtual ~IEntityVisitor() = default;
    virtual void Visit(Game::Core::PhysicalEntity2D& baseEntity) = 0;
    virtual void Visit(Flesh& baseEntity) = 0;
    virtual void Visit(Block& baseEntity) = 0;
};

class IVisitableEntity {
public:
    virtual ~IVisitableEntity() = default;
    virtual void Accept(IEntityVisitor& visitor) = 0;
};
