#pragma once

#include "game/constructions/figures/welding.h"
#include "game/shell/router.h"

class BaseItemView;
class PhysicalEntityControls;

// An object takes its children with it when it is destroyed. So before the root of a figure goes, this welds the rest
// around another block.
class DestroyRouter : public IRouter {
public:
    void Init() override;

private:
    void OnBlockRemoved(Ref<BaseItemView> item);
    Routine Wait(Ref<BlockView> blockView);
    void Collapse(Ref<BlockView> block, const ParameterList& entityParams);

    Ref<PhysicalEntityControls> _physicalEntityControls;
};
