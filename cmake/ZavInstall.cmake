# What every install rule shares: where things go and with which modes. The
# rules themselves stand beside the targets they install (src/platform,
# src/editorapp, src/quizapp, resources/desktop). Included before them;
# zav_install_finish() comes after the last of them.
include(GNUInstallDirs)

# The modules go in a folder of our own, which the programs' library path
# names relative to their own place, so any prefix works.
set(ZAV_INSTALL_MODULEDIR ${CMAKE_INSTALL_LIBDIR}/zav)
file(RELATIVE_PATH ZAV_INSTALL_MODULE_RPATH ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/zav)

# Fixed modes whatever the installer's umask: under umask 000 the folders
# CMake makes would be world-writable, and anyone could replace the module
# every user's program loads; under umask 077 no other user could start the
# programs. Programs 0755, everything else 0644 (shared libraries too, as
# Debian ships them), folders 0755.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(ZAV_FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(ZAV_PROGRAM_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})

# CMake makes folders with those modes less the umask, so the folders this
# install makes are noted first and set to 0755 at its end. Folders that
# were there already keep their modes (Debian's /usr/local ones are 2775).
set(zav_install_dirs ${CMAKE_INSTALL_BINDIR} ${ZAV_INSTALL_MODULEDIR}
    ${CMAKE_INSTALL_DATADIR}/applications ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(CODE "set(zav_install_dirs \"${zav_install_dirs}\")")
install(CODE [[
    set(zav_new_dirs)
    foreach(rel IN LISTS zav_install_dirs)
        set(dir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${rel}")
        while(NOT dir STREQUAL "" AND NOT EXISTS "${dir}")
            list(APPEND zav_new_dirs "${dir}")
            get_filename_component(parent "${dir}" DIRECTORY)
            if(parent STREQUAL dir)
                break()
            endif()
            set(dir "${parent}")
        endwhile()
    endforeach()
]])

# The folders this install made get their mode at its very end.
macro(zav_install_finish)
    install(CODE [[
        if(zav_new_dirs)
            file(CHMOD ${zav_new_dirs} PERMISSIONS
                 OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        endif()
    ]])
endmacro()
