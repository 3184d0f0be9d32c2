# Sourced by scripts/release and tests/release/check.sh: what making a release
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
