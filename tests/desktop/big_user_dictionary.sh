# Shared by the tests that save the largest user dictionary: the list holds at
# most 32,767 words, and a file of 32,766 words of 32 letters (1 MB, so that
# its save takes a while) leaves room for the one word the test adds.
# Source it after program_in_folder.sh.

added_word=QWADDED

# big_user_dic FILE [EXTRA-LINE]: writes the 32,766 words, ascending, and the
# extra line (one the program does not take as a word) after them.
big_user_dic() {
    awk 'BEGIN {
        for (i = 0; i < 32766; i++) {
            w = ""; n = i
            for (k = 0; k < 4; k++) { w = sprintf("%c", 65 + n % 26) w; n = int(n / 26) }
            print w "QQQQQQQQQQQQQQQQQQQQQQQQQQQQ"
        }
    }' >"$1"
    [ -z "${2:-}" ] || echo "$2" >>"$1"
}

# saved_after_adding FILE: what a save writes once the word has been added to
# the words of FILE.
saved_after_adding() {
    { grep -x '[A-Z]*' "$1"; echo "$added_word"; } | LC_ALL=C sort
}

# temporaries FOLDER: the temporary files of saves of "User.dic" there.
temporaries() {
    find "$1" -maxdepth 1 -name '.User.dic.*' | wc -l
}
