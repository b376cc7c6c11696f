# All of these are Debian packages: see scripts/packages.txt.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(box2d 2.4 REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Graphics REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf glesv2 x11)
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET openal sndfile)
pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET libcurl libnotify)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)

find_file(QUORB_FONT_FILE Andika-Bold.ttf PATH_SUFFIXES share/fonts/truetype/andika share/fonts/andika REQUIRED)
