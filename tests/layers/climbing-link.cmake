# Read before the project's own lists (CMAKE_PROJECT_INCLUDE) by the
# layers_climbing_link test: links the platform layer to the windows layer
# above it, after every layer is added and before the links are checked.
cmake_language(DEFER CALL target_link_libraries dict_platform PRIVATE dict_windows)
