find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(BACK_ENDS REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 egl bullet tinygltf freetype2 openal zlib)

# What every layer may use.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt PkgConfig::ICU)

# What only the engine's source files see.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(engine_libraries INTERFACE PkgConfig::BACK_ENDS Recast Detour DetourCrowd)
