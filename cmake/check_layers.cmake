# Fails the build when a file includes from a layer above its own, or uses a library outside the layer that wraps it.
# The layers share one include path, so the compiler alone would not notice.
set(wrapped "<(box2d/|SDL|GLES|EGL/|AL/|sndfile)")
set(desktop "<(curl/|libnotify/)")
set(forbidden_engine "\"(platform|game|content|app|playtest)/|${desktop}")
set(forbidden_platform "\"(game|content|app|playtest)/|${wrapped}")
set(forbidden_game "\"(content|app|playtest)/|${wrapped}|${desktop}")
set(forbidden_content "\"(app|playtest)/|${wrapped}|${desktop}")
set(forbidden_app "\"playtest/|${wrapped}|${desktop}")

foreach(layer engine platform game content app)
    file(GLOB_RECURSE files src/${layer}/*.h src/${layer}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${file} offenders REGEX "^#include (${forbidden_${layer}})")
        if(offenders)
            message(SEND_ERROR "${file} is in the ${layer} layer, and may not ${offenders}")
        endif()
    endforeach()
endforeach()
