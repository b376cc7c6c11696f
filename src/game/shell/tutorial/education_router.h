#pragma once

#include "game/shell/router.h"

// Puts the tutorial television into the room, once in the life of an installation.
class EducationRouter : public IRouter {
public:
    void Init() override { TryShowEducation(); }

private:
    void TryShowEducation();
    void CreateTV();

    Ref<engine::Template> _tv;
};
