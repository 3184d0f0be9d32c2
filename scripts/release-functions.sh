# Sourced by scripts/release and tests/system/release/check.sh: what making a release
# and checking one both need.

# The one version of the game, from CMakeLists.txt's project() line.
#   quivaline_project_version <source-dir>
quivaline_project_version() {
    local version
    version="$(sed -n 's/^project(Quivaline VERSION \([0-9][0-9.]*\)[ )].*/\1/p' "$1/CMakeLists.txt")"
    if [ -z "$version" ]; then
        echo "quivaline: no 'project(Quivaline VERSION x.y.z' line in $1/CMakeLists.txt" >&2
        return 1
    fi
    echo "$version"
}

# The names of a release's four downloads, one a line, in this order: the
# source, the Debian package, the Windows zip and the web zip. The Debian
# package is named as CPack names it (packaging/CMakeLists.txt), the Windows zip
# as its own build does (packaging/windows/zip_name.cmake, read here), so a
# release finds each where its build left it and its check asks for no other.
#   quivaline_release_downloads <source-dir>
quivaline_release_downloads() {
    local root="$1" version windows
    version="$(quivaline_project_version "$root")" || return 1
    windows="$(sed -n 's/^set(QUIVALINE_WINDOWS_ZIP_NAME \([^ ()]*\))$/\1/p' \
        "$root/packaging/windows/zip_name.cmake")"
    windows="${windows//'${Quivaline_VERSION}'/$version}"
    if [ -z "$windows" ] || [[ $windows == *'$'* ]]; then
        echo "quivaline: no 'set(QUIVALINE_WINDOWS_ZIP_NAME name)' line naming the zip by" \
            "\${Quivaline_VERSION} alone in $root/packaging/windows/zip_name.cmake" >&2
        return 1
    fi
    printf '%s\n' "quivaline-$version.tar.gz" "quivaline_${version}_amd64.deb" \
        "$windows.zip" "quivaline-$version-web.zip"
}

# Static game hosts take a zip of at most 1000 files, none over 200 MB (the
# strictest common limits for a web game; others are looser).
#   quivaline_check_web_host_limits <folder>
QUIVALINE_WEB_MAX_FILES=1000
QUIVALINE_WEB_MAX_FILE_MB=200
quivaline_check_web_host_limits() {
    local folder="$1" files big
    files="$(find "$folder" -type f | wc -l)"
    if [ "$files" -gt "$QUIVALINE_WEB_MAX_FILES" ]; then
        echo "quivaline: $files files in the web version, more than web hosts take ($QUIVALINE_WEB_MAX_FILES)" >&2
        return 1
    fi
    big="$(find "$folder" -type f -size +"$((QUIVALINE_WEB_MAX_FILE_MB * 1024 * 1024))"c)"
    if [ -n "$big" ]; then
        echo "quivaline: over $QUIVALINE_WEB_MAX_FILE_MB MB, more than web hosts take: $big" >&2
        return 1
    fi
}

# Zips the files of <folder>, paths relative to it, in sorted order, every file
# stamped with SOURCE_DATE_EPOCH, readable by all whatever the umask it was
# made under, and no extra attributes (owners, other times). A zip keeps local
# times, so zip runs in UTC: the same stamp in every time zone.
#   quivaline_zip_sorted <folder> <zip>
quivaline_zip_sorted() {
    local folder="$1" zip="$2"
    rm -f "$zip"
    chmod -R u=rwX,go=rX "$folder"
    find "$folder" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
    (cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | TZ=UTC0 zip -q -X -D -9 "$zip" -@)
}
