# The end-to-end cases with documents: choosing, viewing and evaluating them,
# in the current directory and after a directory change, and documents that
# cannot be evaluated. Sourced by ../e2e.sh.

# A document of real prose, longer than the 100 words that are read.
write_prose() {
  printf '%s\r\n' \
    "The harbour was quiet when the boats came home. Gulls followed them in," \
    "calling over the nets. We stood on the wall and watched the first crates" \
    "come up. My brother counted them aloud; he always did. The fish were good" \
    "this year, and the men were glad of it. Nobody spoke of the storm in May." \
    "Later we walked back through the town. The lamps were lit along the street," \
    "and the bakery was still open. Mother bought bread for the morning. Did" \
    "you ever see the sea so calm? It lay like glass under the evening sky. We" \
    "did not want to go in. At last the cold sent us home, and we slept well." \
    "In the morning the boats went out again before the sun was up." >"$1"
}

# From the main screen with the file pull-down open on CHANGE DIRECTORY:
# SELECT FILE, and Enter on the entry the list highlights first.
select_first_file() {
  keys Down Enter
  expect_at 5 30 " Select Document File "
  expect_at 6 12 "$1"
  keys Enter
  expect_at 24 7 "Current File : $2"
}

# With the evaluation pull-down open on READING EASE: all three reports.
read_three_reports() {
  local name=$1
  keys Enter
  expect_at 6 29 "$name Rudolf Flesch Reading Ease"
  expect_at 14 7 "   The 100 word sample contained "
  expect_at 10 15 "█"
  expect_at 2 52 " ESC=CONTINUE "
  keys Escape
  expect_at 6 40 "                              "  # cleared beside the menu
  keys Down Enter
  expect_at 6 29 "$name Rudolf Flesch Human Interest"
  expect_at 14 7 "  The 100 word sample contained "
  keys Escape Down Enter
  expect_at 6 29 "$name Approximate Negativity"
  expect_at 14 7 "  The 100 word sample contained "
  keys Escape
}

case_select_and_evaluate() {
  write_prose "$WORK/harbour.txt"
  printf 'MZ' >"$WORK/PROG.EXE"
  start_stylar
  keys Enter
  expect_main_screen
  keys Enter
  keys Down Enter
  expect_at 5 30 " Select Document File "
  expect_at 6 12 "harbour.txt    "
  expect_at 6 27 "        "  # PROG.EXE is not listed
  keys Enter
  expect_at 24 7 "Current File : $WORK/harbour.txt"
  keys Escape Right Enter
  expect_at 5 22 " READING EASE   "
  read_three_reports "harbour.txt"
  keys Escape Escape y
  expect_exit_screen
}

# With the evaluation pull-down open on READING EASE: evaluates, expects the
# alert, closes it.
evaluate_expecting() {
  keys Enter
  wait_for "$1" 0 || fail "no alert: $1"
  keys Escape
  wait_gone "$1"
}

# Documents that cannot be evaluated each give their alert, and the program
# goes on.
case_bad_documents() {
  : >"$WORK/a-empty.txt"
  head -c 1000 /dev/zero >"$WORK/b-zeros.raw"
  write_prose "$WORK/c-gone.txt"
  start_stylar
  keys Enter Enter
  expect_at 5 7 " CHANGE DIRECTORY "
  keys Down Enter
  expect_at 6 12 "a-empty.txt"
  keys Enter
  expect_at 24 7 "Current File : $WORK/a-empty.txt"
  keys Escape Right Enter
  evaluate_expecting "File sampleless than 100 words!  Cannot Evaluate."
  keys Escape Left Enter Down Enter
  expect_at 6 27 "b-zeros.raw"
  keys Right Enter
  expect_at 24 7 "Current File : $WORK/b-zeros.raw"
  keys Escape Right Enter
  evaluate_expecting "No Punctuation or not an ASCII file suitable for evaluation!"
  keys Escape Left Enter Down Enter
  expect_at 6 42 "c-gone.txt"
  keys Right Right Enter
  expect_at 24 7 "Current File : $WORK/c-gone.txt"
  rm "$WORK/c-gone.txt"
  keys Escape Right Enter
  evaluate_expecting "File c-gone.txt Not Found!"
  keys Escape Left Enter Down Down Enter
  wait_for "File c-gone.txt Not Found!" 0 || fail "the viewer: no Not Found! alert"
  keys Escape
  wait_gone "Not Found!"
  expect_at 5 7 " CHANGE DIRECTORY "
  keys Escape Escape y
  expect_exit_screen
}

case_directory_view_evaluate() {
  mkdir -p "$WORK/texts"
  write_prose "$WORK/texts/harbour.txt"
  start_stylar
  keys Enter
  expect_main_screen
  keys Enter Enter
  expect_at 11 23 "Enter directory path and press  ◄─┘"
  expect_at 14 11 "$WORK/"
  keys C-End
  keys -l "$WORK/texts"
  keys Enter
  expect_at 24 7 "Current File : $WORK/texts/*.*"
  # A path that is no directory: its message, and the previous one is back.
  keys Enter C-End
  keys -l "$WORK/texts/harbour.txt"
  keys Enter
  wait_for "Invalid Path!" 0 || fail "no Invalid Path! message"
  keys Escape
  wait_gone "Invalid Path!"
  expect_at 24 7 "Current File : $WORK/texts/*.*"
  select_first_file "harbour.txt" "$WORK/texts/harbour.txt"
  keys Down Enter
  expect_at 5 3 "Evaluation Sample of $WORK/texts/harbour.txt"
  expect_at 6 3 "The harbour was quiet when the boats came home."
  expect_at 2 52 " ESC=CONTINUE "
  keys Escape
  expect_at 5 7 " CHANGE DIRECTORY "
  keys Escape Right Enter
  read_three_reports "harbour.txt"
  keys Escape Escape y
  expect_exit_screen
}

# A document and its name in UTF-8, with line feeds alone: the list, the
# status line, the viewer and the report show them as code page 437 text.
case_utf8_document() {
  local name="résumé.txt"
  printf '%s\n' \
    "“We don’t know,” my mother said… It wasn’t late — the garden was quiet." \
    "Nobody came; the road lay empty – and I’m glad of it. Did you see it?" \
    "They were lit along the street, one by one, all the way home. Father" \
    "bought bread for the morning, and we walked back slowly under the" \
    "trees. The boats came in at dusk. My brother counted them aloud; he" \
    "always did. You can’t tell what the sea will do. We never knew. It lay" \
    "calm that night. In the morning the boats went out again before the" \
    "sun was up, and the gulls followed them out over the grey water." \
    >"$WORK/$name"
  start_stylar
  keys Enter
  expect_main_screen
  keys Enter Down Enter
  expect_at 5 30 " Select Document File "
  expect_at 6 12 "$name    "
  keys Enter
  expect_at 24 7 "Current File : $WORK/$name"
  keys Down Enter
  expect_at 5 3 "Evaluation Sample of $WORK/$name"
  expect_at 6 3 "\"We don't know,\" my mother said... It wasn't late -- the garden was quiet."
  expect_at 7 3 "Nobody came; the road lay empty - and I'm glad of it. Did you see it?"
  expect_at 8 3 "They were lit along"
  keys Escape
  expect_at 5 7 " CHANGE DIRECTORY "
  keys Escape Right Enter
  read_three_reports "$name"
  keys Escape Escape y
  expect_exit_screen
}
