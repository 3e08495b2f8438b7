# The programs find their assets in `assets` beside them. A second build can make that a link to
# the first one's folder, so that nothing is baked twice.
set(MIRAKOSU_SHARED_ASSETS "" CACHE PATH "Another build's assets, to use in place of this one's")

set(baked ${PROJECT_BINARY_DIR}/assets)
if(MIRAKOSU_SHARED_ASSETS)
    file(CREATE_LINK ${MIRAKOSU_SHARED_ASSETS} ${baked} SYMBOLIC)
endif()

add_custom_target(assets ALL
    COMMAND python3 -B ${PROJECT_SOURCE_DIR}/tools/bake ${baked}
    COMMENT "Baking assets"
    USES_TERMINAL)
