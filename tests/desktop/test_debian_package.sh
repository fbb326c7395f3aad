#!/usr/bin/env bash
# Builds the Debian packages and checks them as Debian would: lintian without
# an error or a warning, then their contents unpacked into one staging root:
# the files of each package, the machine-readable copyright files, the packaged
# dictionary (British and American spellings), each language's package (its
# dictionary, its lists' notice, its menu entry), and the packaged program starts.
# Usage (on an X server): test_debian_package.sh BUILD_DIR CLOSE_WINDOW_TOOL
source "$(dirname "$0")/desktop_common.sh"
here=$(cd "$(dirname "$0")" && pwd)

# The languages the build compiled a dictionary for.
languages=()
for dic in "$build"/run/*/Main.Dic; do
    [ -f "$dic" ] && languages+=("$(basename "$(dirname "$dic")")")
done
[ ${#languages[@]} -gt 0 ] || fail "the build compiled no other language"
language_packages=("${languages[@]/#/lexorin-dictionary-}")
bash "$here/../../packaging/debian/make-packages.sh" "$build" "$work/pkg" \
    "${language_packages[@]}" >/dev/null || fail "building the packages"
version=$(dpkg-deb -f "$work"/pkg/lexorin_*.deb Version)
packages=(lexorin liblexorin32-1 liblexorin32-dev "${language_packages[@]}")
debs=()
for p in "${packages[@]}"; do
    architecture=$(dpkg --print-architecture)
    [[ $p == lexorin-dictionary-* ]] && architecture=all
    debs+=("$work/pkg/${p}_${version}_$architecture.deb")
    [ -f "${debs[-1]}" ] || fail "no package $p"
done

lintian --fail-on error,warning "${debs[@]}" >"$work/lintian.txt" 2>&1 ||
    fail "lintian: $(grep -v 'running with root' "$work/lintian.txt")"
! grep -q '^[EW]:' "$work/lintian.txt" || fail "lintian: $(cat "$work/lintian.txt")"

# Every file of the installation is in exactly one package, as Debian ships it
# (manual pages compressed), and each package adds its copyright and changelog
# (a language's package its lintian override too).
install_staged
for i in "${!packages[@]}"; do
    p=${packages[i]}
    dpkg-deb -x "${debs[i]}" "$work/unpacked"
    dpkg-deb -c "${debs[i]}" |
        awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort >"$work/$p.files"
    for doc in copyright changelog.gz; do
        grep -qx "usr/share/doc/$p/$doc" "$work/$p.files" || fail "$p has no $doc"
    done
done
(cd "$work/root" && find . -type f -o -type l) | sed -e 's|^\./||' \
    -e 's|^\(usr/share/man/.*\)$|\1.gz|' | sort >"$work/expected.txt"
cat "$work"/*.files | grep -v -e '^usr/share/doc/' -e '^usr/share/lintian/' |
    sort >"$work/packaged.txt"
diff -u "$work/expected.txt" "$work/packaged.txt" || fail "the packages and the installation differ"
diff -u - "$work/liblexorin32-1.files" <<LIST || fail "liblexorin32-1 holds other files"
usr/lib/liblexorin32.so.1
usr/lib/liblexorin32.so.1.0.0
usr/share/doc/liblexorin32-1/changelog.gz
usr/share/doc/liblexorin32-1/copyright
LIST
diff -u - "$work/liblexorin32-dev.files" <<LIST || fail "liblexorin32-dev holds other files"
usr/include/lexorin32/Engine.h
usr/include/lexorin32/Lexorin32.h
usr/lib/liblexorin32.so
usr/share/doc/liblexorin32-dev/changelog.gz
usr/share/doc/liblexorin32-dev/copyright
LIST
[ "$(dpkg-deb -f "${debs[1]}" Section)" = libs ] || fail "the library is not in section libs"
dpkg-deb --ctrl-tarfile "${debs[1]}" | tar -xO ./triggers | grep -qx 'activate-noawait ldconfig' ||
    fail "the library does not trigger ldconfig"
dpkg-deb --ctrl-tarfile "${debs[1]}" | tar -xO ./shlibs |
    grep -qx "liblexorin32 1 liblexorin32-1 (>= $version)" || fail "the library's shlibs"
grep -q "liblexorin32-1 (>= $version)" <<<"$(dpkg-deb -f "${debs[0]}" Depends)" ||
    fail "the program does not depend on the library"
# Every other dependency (one of each alternative) must be installable from apt.
for deb in "${debs[@]}"; do
    IFS=',' read -ra items <<<"$(dpkg-deb -f "$deb" Depends)"
    for item in "${items[@]}"; do
        found=""
        IFS='|' read -ra alternatives <<<"$item"
        for alternative in "${alternatives[@]}"; do
            name=$(sed -E 's/^ *([^ (]+).*/\1/' <<<"$alternative")
            if [[ " ${packages[*]} " == *" $name "* ]] || apt-cache show "$name" >/dev/null 2>&1 ||
                dpkg-query -W "$name" >/dev/null 2>&1; then
                found=$name
                break
            fi
        done
        [ -n "$found" ] || fail "$(basename "$deb"): no package satisfies '$item'"
    done
done

# The copyright files: machine-readable, the program's own notice in each, and in
# the program's package the word lists' notice exactly as Main.Dic carries it.
for p in "${packages[@]}"; do
    file=$work/unpacked/usr/share/doc/$p/copyright
    head -n 1 "$file" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "$p: copyright is not machine-readable"
    grep -qx 'Files: \*' "$file" || fail "$p: copyright lacks the program's own paragraph"
    # The program's own licence, as LICENSE words it.
    awk '/^License: Expat$/ { on = 1; next } on && !/^ / { on = 0 } on' "$file" |
        sed -e 's/^ //' -e 's/^\.$//' >"$work/expat.txt"
    diff -u <(sed '1,/^Copyright /d' "$here/../../LICENSE" | sed '/./,$!d') "$work/expat.txt" >/dev/null ||
        fail "$p: copyright does not state LICENSE's Expat licence for the program"
done
awk '/^License: SCOWL( and WordNet-3.0)?( and Festival)?$/ { on = 1; next } on && !/^ / { on = 0 } on' \
    "$work/unpacked/usr/share/doc/lexorin/copyright" | sed -e 's/^ //' -e 's/^\.$//' \
    >"$work/notice.txt"
diff -u <(sed 's/[[:space:]]*$//' "$work/unpacked/usr/share/lexorin/Main.Dic.copyright") \
    "$work/notice.txt" >/dev/null || fail "the word lists' notice differs from Main.Dic.copyright"
grep -q 'Copyright (c) J Ross Beresford 1993-1999. All Rights Reserved.' "$work/notice.txt" ||
    fail "the UKACD notice is missing"

# Each language's package: its dictionary and notice, a menu entry that starts
# the program in it, and the notice again in its copyright, as the file has it.
for code in "${languages[@]}"; do
    p=lexorin-dictionary-$code
    diff -u - "$work/$p.files" <<LIST || fail "$p holds other files"
usr/share/applications/org.lexorin.Lexorin.$code.desktop
usr/share/doc/$p/changelog.gz
usr/share/doc/$p/copyright
usr/share/lexorin/$code/Main.Dic
usr/share/lexorin/$code/Main.Dic.copyright
usr/share/lintian/overrides/$p
LIST
    grep -q "^lexorin\b" <<<"$(dpkg-deb -f "$work/pkg/${p}_${version}_all.deb" Depends)" ||
        fail "$p does not depend on the program"
    grep -qx "Exec=lexorin --language $code" \
        "$work/unpacked/usr/share/applications/org.lexorin.Lexorin.$code.desktop" ||
        fail "$p: its menu entry does not start the program in its language"
    awk '/^Files: usr\/share\/lexorin\// { files = 1 } files && /^License: / { on = 1; next }
         on && !/^ / { on = 0 } on' "$work/unpacked/usr/share/doc/$p/copyright" |
        sed -e 's/^ //' -e 's/^\.$//' >"$work/$code-notice.txt"
    diff -u <(sed 's/[[:space:]]*$//' "$work/unpacked/usr/share/lexorin/$code/Main.Dic.copyright") \
        "$work/$code-notice.txt" >/dev/null || fail "$p: the notice differs from Main.Dic.copyright"
done
found=$("$work/unpacked/usr/bin/lexorin-dict" --language de search crosswords 'STRAßE')
grep -qx STRASSE <<<"$found" ||
    fail "the packaged German dictionary lacks STRASSE: $found"

grep -q "<release version=\"$version\"" "$work/unpacked/usr/share/metainfo/org.lexorin.Lexorin.metainfo.xml" ||
    fail "the metainfo does not describe release $version"

# The packaged dictionary has both spellings.
found=$("$work/unpacked/usr/bin/lexorin-dict" search crosswords 'C?L??R' \
    --main "$work/unpacked/usr/share/lexorin/Main.Dic" --user "$work/none")
for word in COLLAR COLOUR; do
    grep -qx "$word" <<<"$found" || fail "C?L??R does not find $word: $found"
done

# The program starts from the unpacked packages, its library from theirs.
root=$work/unpacked/usr
start_program
stop_program

# The meanings of words: WordNet is recommended, and its notice travels along.
grep -q 'wordnet-base' <<<"$(dpkg-deb -f "${debs[0]}" Recommends)" || fail "wordnet-base not recommended"
grep -q 'WordNet 3.0 Copyright 2006 by Princeton University' \
    "$work/unpacked/usr/share/doc/lexorin/copyright" || fail "WordNet's notice missing"
echo "debian package test passed"
