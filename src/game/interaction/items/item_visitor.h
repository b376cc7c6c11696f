#pragma once

class BlockView;
class BombView;
class CharacterView;
class FirearmView;
class ItemView;
class MeleeWeaponView;
class SyringeView;
class TransportView;

// Work that differs by the kind of an item: `view->Accept(visitor)`. A visitor overrides the kinds it cares about.
class IBaseItemVisitor {
public:
    virtual ~IBaseItemVisitor() = default;

    virtual void Visit(MeleeWeaponView& /*weapon*/) { VisitOther(); }
    virtual void Visit(CharacterView& /*character*/) { VisitOther(); }
    virtual void Visit(BlockView& /*block*/) { VisitOther(); }
    virtual void Visit(TransportView& /*transport*/) { VisitOther(); }
    virtual void Visit(FirearmView& /*firearm*/) { VisitOther(); }
    virtual void Visit(BombView& /*bomb*/) { VisitOther(); }
    virtual void Visit(SyringeView& /*syringe*/) { VisitOther(); }
    virtual void Visit(ItemView& /*item*/) { VisitOther(); }

protected:
    // For every kind that is not overridden.
    virtual void VisitOther() {}
};
