# The settings that only a developer's build may hold. A release leaves them out of its compiled-in defaults, where
# they stay empty unless a settings file gives them.
set(DEV_ONLY_SETTINGS force_login_token)

# Writes the default settings as the text of a C++ string literal.
function(write_default_settings source output keep_dev_only)
    file(READ ${source} settings)
    if(NOT keep_dev_only)
        foreach(key IN LISTS DEV_ONLY_SETTINGS)
            string(JSON settings REMOVE "${settings}" ${key})
        endforeach()
    endif()
    file(CONFIGURE OUTPUT ${output} CONTENT "R\"json(@settings@)json\"" @ONLY)
endfunction()
