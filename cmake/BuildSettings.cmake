# What a publisher chooses for a build. A saved game opens only under the keys that it was written with.

set(HEXWICK_SAVE_KEY "TideAndTreasure" CACHE STRING "Enciphers the saved game: 15 characters")
set(HEXWICK_STORE_KEY "7seas4anchors9gulls" CACHE STRING "Seals the save file: 19 lower-case letters and digits")
set(HEXWICK_PRODUCT_PREFIX "org.example.hexwick" CACHE STRING "What the Android product ids begin with")
set(HEXWICK_ANALYTICS_URL "" CACHE STRING "The analytics service's base address; empty for none")
set(HEXWICK_VERSION_URL "" CACHE STRING "The version service's base address; empty for none")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY)
