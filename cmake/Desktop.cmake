# What a desktop needs to list the game in its menu and its software centre: an entry that starts it, the
# icon in the hicolor theme, and a description. All three are named by the application's id.

include(GNUInstallDirs)

set(HEXWICK_APP_ID "org.hexwick.hexwick" CACHE STRING "The reverse-DNS id by which a desktop knows the game")
# In pixels. The baker draws the icon at each size, beside a scalable copy.
set(HEXWICK_ICON_SIZES 48 64 128 256)
