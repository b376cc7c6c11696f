/*
 * Reads the saved flag, and if it is unset places the television and then sets the flag.
 */
#include "game/shell/tutorial/education_router.h"

#include "game/shell/save/sdk_mediator.h"

void EducationRouter::TryShowEducation() {
    if (SDKMediator::Instance()->GenerateSaveData().IsEducationShown) return;
    CreateTV();
    // Saved last, so an exception while the television is made leaves the tutorial due next time.
    SDKMediator::Instance()->SaveIsEducationShown(true);
}

void EducationRouter::CreateTV() {
    _tv = Resources::Require<engine::Template>("tv");
    _tv->Instantiate();
}
