# Every address that the program names or opens. Override with -D when configuring.
# The home page stands in the header of each script, and the forge reads back only its own header.

set(WRENFOLD_HOME_PAGE "https://wrenfold.example" CACHE STRING "The maker's site")
set(WRENFOLD_DOWNLOAD_PAGE "https://wrenfold.example/download" CACHE STRING "New versions")
set(WRENFOLD_PATCH_PAGE "https://wrenfold.example/patches" CACHE STRING "Patches")
set(WRENFOLD_SPELL_PAGE "https://wrenfold.example/spells" CACHE STRING "The spell constants")
set(WRENFOLD_MAIL_ADDRESS "hello@wrenfold.example" CACHE STRING "Where to report faults")
set(WRENFOLD_UPDATE_HOST "update.wrenfold.example" CACHE STRING "Serves the version file")

configure_file(src/engine/product.h.in generated/engine/product.h @ONLY)
