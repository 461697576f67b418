# The shop's jobs end to end: the cases worked out by hand, each job's output
# for people, the machines file, and every bad input (exit 2, one line, nothing
# on standard output).
set(machines ${CMAKE_CURRENT_SOURCE_DIR}/machines)
set(fives "20,25,30,35,40,45,50,55,60,65,70,75,80,85,90,95,100")
set(iso_pitches "0.5,0.7,0.8,1,1.25,1.5,1.75,2,2.5,3")
set(no_output STATUS 2 STDOUT_REGEX "^$")

# 1.5 mm on 8 TPI is 60/127: no set of 20, 25, ..., 100 is exact, and the closest is 25/60 · 85/75.
zembix_cli_case(thread_metric_on_inch
  ARGS "thread|--pitch|1.5|--leadscrew-tpi|8|--gears|${fives}|--places|3|--format|json" STATUS 0
  STDOUT_REGEX "\"exactRatio\":\\[60,127\\],\"irrational\":null,\"exactBlockedBy\":\\[127\\],\"foundCount\":[0-9]+,\"exactCount\":0,\"best\":\\[{\"a\":25,\"b\":60,\"c\":85,\"d\":75,")
# Module 1.25 on a 3 mm leadscrew holds pi: its two closest sets of 20..100.
zembix_cli_case(thread_module
  ARGS "thread|--module|1.25|--leadscrew|3|--min|20|--max|100|--places|6|--best|2|--format|csv" STATUS 0
  STDOUT_REGEX "\nmodule,1.25,1.30899693900,[0-9]+,0,92,71,99,98,[^\n]*\nmodule,1.25,1.30899693900,[0-9]+,0,46,49,99,71,")
zembix_cli_case(thread_chart_for_people
  ARGS "thread|--pitch|1.5,1.75|--leadscrew-tpi|8|--gears|20-60,127|--places|4|--best|2|--clearance|15|--lang|en"
  STATUS 0 STDOUT ${expected}/thread_en.txt)
# C 9, MN 2.5, 20°: the closest set of 20..100 is 31/39 · 79/51.
zembix_cli_case(helix_closest
  ARGS "helix|--constant|9|--module|2.5|--angle|20|--min|20|--max|100|--places|6|--format|json" STATUS 0
  STDOUT_REGEX "\"irrational\":\"sine\",[^\n]*\"sets\":\\[\n{\"a\":31,\"b\":39,\"c\":79,\"d\":51,")
zembix_cli_case(helix_thirty_degrees_is_exact
  ARGS "helix|--constant|9|--module|2.5|--angle|30°0'0\"|--min|20|--max|40|--places|6|--best|1|--lang|en" STATUS 0
  STDOUT ${expected}/helix_en.txt)
# On an 8 TPI leadscrew one gear of 127 makes every ISO pitch exact.
zembix_cli_case(advise_buys_127
  ARGS "advise|--pitch|${iso_pitches}|--leadscrew-tpi|8|--gears|${fives}|--format|json" STATUS 0
  STDOUT_REGEX "\"exactCount\":0,[^\n]*\"candidates\":\\[\n{\"gears\":\\[127\\],\"exactCount\":10,")
zembix_cli_case(advise_for_people
  ARGS "advise|-L|24|-M|113,127|--gears|20-60|--places|4|--buy|2|--candidates|100..130|--lang|en" STATUS 0
  STDOUT ${expected}/advise_en.txt)
# The files the gear-trains window's saves are compared with, byte for byte.
set(thread_chart "thread|--pitch|1.5,1.75|--leadscrew-tpi|8|--gears|20-60,127|--places|4|--best|2|--clearance|15")
zembix_cli_case(thread_csv ARGS "${thread_chart}|--format|csv" STATUS 0 STDOUT ${expected}/thread.csv)
zembix_cli_case(thread_html_polish ARGS "${thread_chart}|--format|html|--lang|pl" STATUS 0 STDOUT ${expected}/thread_pl.html)
set(helix_gear "helix|--constant|9|--module|2.5|--angle|20|--teeth|30|--min|20|--max|100|--places|6|--best|2")
set(thread_three_pairs "thread|--pitch|1.5|--leadscrew-tpi|8|--gears|${fives}|--closest|3|--pairs|3")
zembix_cli_case(thread_three_pairs_saved_csv ARGS "${thread_three_pairs}|--format|csv" STATUS 0
  STDOUT ${expected}/thread_three_pairs.csv)
zembix_cli_case(thread_three_pairs_saved_html ARGS "${thread_three_pairs}|--format|html|--lang|en" STATUS 0
  STDOUT ${expected}/thread_three_pairs_en.html)
zembix_cli_case(helix_csv ARGS "${helix_gear}|--format|csv" STATUS 0 STDOUT ${expected}/helix.csv)
zembix_cli_case(helix_html_english ARGS "${helix_gear}|--format|html|--lang|en" STATUS 0 STDOUT ${expected}/helix_en.html)
set(iso_advice "advise|--pitch|${iso_pitches}|--leadscrew-tpi|8|--gears|${fives}|--places|5")
zembix_cli_case(advise_csv ARGS "${iso_advice}|--format|csv" STATUS 0 STDOUT ${expected}/advise.csv)
zembix_cli_case(advise_html_polish ARGS "${iso_advice}|--format|html|--lang|pl" STATUS 0 STDOUT ${expected}/advise_pl.html)
zembix_cli_case(machines_listed ARGS "machines|--machines|${machines}/shop.json|--lang|en" STATUS 0
  STDOUT_REGEX "\nHobber 1  +24  +9  +-  +-  +15  20-24, 25x2, 30-100, 127\nLathe  +-  +-  +8 TPI  +2  +-  20..120\n$")
zembix_cli_case(machines_missing_file_is_empty ARGS "machines|--machines|no-such.json|--lang|en" STATUS 0
  STDOUT_REGEX "^Machines in no-such.json\nNo machines\n$")
zembix_cli_case(machine_fills_the_leadscrew_and_gears
  ARGS "thread|--machine|Lathe|--machines|${machines}/shop.json|--pitch|1.5|--places|5|--lang|en" STATUS 0
  STDOUT_REGEX "^Change gears for threads\nleadscrew: 8 TPI \\(lead 3.175 mm\\);[^\n]*gears: 20..120 ")

zembix_cli_case(job_no_thread ARGS "thread|--leadscrew|3|--min|20|--max|40|--places|4" ${no_output}
  STDERR_REGEX "^zembix-cli: missing option --pitch, --tpi, --module or --dp [^\n]*\n$")
zembix_cli_case(job_two_kinds_of_thread ARGS "thread|--pitch|1.5,2|--tpi|8|--leadscrew|6|--min|20|--max|60|--places|5"
  ${no_output} STDERR_REGEX "^zembix-cli: --tpi: cannot go with --pitch: give one kind of thread [^\n]*\n$")
zembix_cli_case(job_pitch_not_positive ARGS "thread|--pitch|1.5,0|--leadscrew|3|--min|20|--max|40|--places|4" ${no_output}
  STDERR_REGEX "^zembix-cli: --pitch: every value must be greater than 0, got '0' [^\n]*\n$")
zembix_cli_case(job_leadscrew_missing ARGS "thread|--pitch|1.5|--min|20|--max|40|--places|4" ${no_output}
  STDERR_REGEX "^zembix-cli: missing option --leadscrew or --leadscrew-tpi [^\n]*\n$")
zembix_cli_case(job_fixed_ratio ARGS "thread|--pitch|1.5|--leadscrew|3|--fixed|2/0|--min|20|--max|40|--places|4"
  ${no_output} STDERR_REGEX "^zembix-cli: --fixed: the denominator must be greater than 0, got .2/0. [^\n]*\n$")
zembix_cli_case(job_angle_outside ARGS "helix|--constant|9|--module|2|--angle|90|--min|20|--max|40|--places|4"
  ${no_output} STDERR_REGEX "^zembix-cli: --angle: must lie between 0 and 90 degrees[^\n]*\n$")
zembix_cli_case(job_angle_malformed ARGS "helix|--constant|9|--module|2|--angle|20°75'|--min|20|--max|40|--places|4"
  ${no_output} STDERR_REGEX "^zembix-cli: --angle: give degrees as a decimal[^\n]*\n$")
zembix_cli_case(job_constant_missing ARGS "helix|--module|2|--angle|20|--min|20|--max|40|--places|4" ${no_output}
  STDERR_REGEX "^zembix-cli: missing option --constant [^\n]*\n$")
zembix_cli_case(job_candidates_reversed ARGS "advise|-L|24|-M|127|--gears|20-60|--candidates|150..20" ${no_output}
  STDERR_REGEX "^zembix-cli: --candidates: the range '150..20' runs from high to low [^\n]*\n$")
zembix_cli_case(job_buy_three ARGS "advise|-L|24|-M|127|--gears|20-60|--buy|3" ${no_output}
  STDERR_REGEX "^zembix-cli: --buy: must be from 1 to 2, got '3' [^\n]*\n$")
zembix_cli_case(job_advise_without_gears ARGS "advise|-L|24|-M|127" ${no_output}
  STDERR_REGEX "^zembix-cli: missing option --gears [^\n]*\n$")
zembix_cli_case(job_index_and_thread ARGS "advise|-L|24|-M|127|--pitch|1|--gears|20-60" ${no_output}
  STDERR_REGEX "^zembix-cli: --pitch: cannot go with -L and -M[^\n]*\n$")
zembix_cli_case(job_three_pair_tables_too_large
  ARGS "thread|--pitch|1|--leadscrew|3|--min|1|--max|2000|--places|4|--pairs|3|--lang|en" ${no_output}
  STDERR_REGEX "^zembix-cli: --max: three pairs over 2000 tooth counts need tables of [0-9]+ MB, more than the 512 MB allowed [^\n]*\n$")
zembix_cli_case(job_three_pair_tables_too_large_to_advise
  ARGS "advise|--pitch|1|--leadscrew|3|--gears|20-300|--candidates|20..900|--pairs|3|--lang|pl" ${no_output}
  STDERR_REGEX "^zembix-cli: --candidates: trzy pary przy 881 liczbach zębów wymagają tablic [^\n]*\\(zobacz zembix-cli advise --help\\)\n$")
zembix_cli_case(job_foreign_option ARGS "helix|--pitch|1" ${no_output}
  STDERR_REGEX "^zembix-cli: --pitch: not an option of helix [^\n]*\n$")
zembix_cli_case(job_machines_syntax_error ARGS "machines|--machines|${machines}/syntax_error.json|--lang|en" ${no_output}
  STDERR_REGEX "^zembix-cli: [^\n]*syntax_error.json, line 3: not valid JSON \\(after the field \"indexConstant\"\\) [^\n]*\n$")
zembix_cli_case(job_machines_bad_field
  ARGS "thread|--machine|Lathe|--machines|${machines}/bad_field.json|--pitch|1|--places|3|--lang|pl" ${no_output}
  STDERR_REGEX "^zembix-cli: [^\n]*bad_field.json, wiersz 3, pole \"clearance\": musi być liczbą całkowitą nie mniejszą od 0 [^\n]*\n$")
zembix_cli_case(job_unknown_machine
  ARGS "thread|--machine|Nope|--machines|${machines}/shop.json|--pitch|1|--places|3|--lang|en" ${no_output}
  STDERR_REGEX "^zembix-cli: --machine: no machine named \"Nope\" in [^\n]*shop.json [^\n]*\n$")

# A machine fills a search's and a chart's options: -L as its index constant times the starts.
zembix_cli_case(search_on_a_machine
  ARGS "--machine|Hobber 1|--machines|${machines}/shop.json|-M|127|--places|4|--best|1|--format|json" STATUS 0
  STDOUT_REGEX "^{\"numeratorL\":24,\"denominatorM\":127,\"gears\":\\[20,21,22,23,24,25,25,30,[^\n]*\n{\"a\":20,\"b\":25,\"c\":30,\"d\":127,[^\n]*\"mount\":")
zembix_cli_case(chart_on_a_machine_with_starts
  ARGS "table|--machine=Hobber 1|--machines|${machines}/shop.json|--starts|2|-M|71|--places|4|--format|json" STATUS 0
  STDOUT_REGEX "^{\"numeratorL\":48,[^\n]*\"clearance\":15,")
zembix_cli_case(job_starts_with_numerator
  ARGS "-L|3|--machine|Hobber 1|--machines|${machines}/shop.json|--starts|2|-M|71|--places|4" ${no_output}
  STDERR_REGEX "^zembix-cli: --starts: multiplies the machine's index constant, so it cannot go with -L [^\n]*\n$")
zembix_cli_case(job_machines_without_machine ARGS "--machines|${machines}/shop.json|-L|1|-M|2|--min|20|--max|30|--places|3"
  ${no_output} STDERR_REGEX "^zembix-cli: --machines: goes with --machine NAME [^\n]*\n$")
# Degrees, minutes and seconds in either form are the same angle.
foreach(form "20 30 15" "20°30'15\"" "20.504166666666666")
  string(MAKE_C_IDENTIFIER "${form}" id)
  zembix_cli_case(helix_angle_${id}
    ARGS "helix|--constant|9|--module|2.5|--angle|${form}|--min|20|--max|40|--places|3|--format|json" STATUS 0
    STDOUT_REGEX "^{\"differentialConstant\":9,\"normalModule\":2.5,\"helixAngle\":20.50416666666666[67],")
endforeach()

# The closest sets in place of the places: as many per thread, and the line says so.
zembix_cli_case(thread_closest_metric_on_inch
  ARGS "thread|--pitch|1.5|--leadscrew-tpi|8|--gears|${fives}|--closest|3|--lang|en" STATUS 0
  STDOUT ${expected}/thread_closest_en.txt)
zembix_cli_case(thread_closest_module_in_polish
  ARGS "thread|--module|1.25|--leadscrew|3|--min|20|--max|100|--closest|2|--lang|pl" STATUS 0
  STDOUT_REGEX "; najbliższe zestawy na każdy gwint: 2; [^\n]*\n\n[^\n]*\nm 1.25 [ 0-9.]+ 2 +0  92  71  99  98 [^\n]*\n +46  49  99  71 ")
zembix_cli_case(helix_closest_set
  ARGS "helix|--constant|9|--module|2.5|--angle|20|--min|20|--max|100|--closest|1|--format|json" STATUS 0
  STDOUT_REGEX "\"lead\":null,\"closest\":1,\"minTeeth\":20,[^\n]*\"foundCount\":1,[^\n]*\n{\"a\":31,\"b\":39,\"c\":79,\"d\":51,[^\n]*}\n\\],")
zembix_cli_case(job_places_and_closest ARGS "thread|--pitch|1|--leadscrew|3|--min|20|--max|40|--places|4|--closest|2|--lang|en"
  ${no_output} STDERR_REGEX "^zembix-cli: --closest: give either --places or --closest, not both \\(see zembix-cli thread --help\\)\n$")
zembix_cli_case(job_places_and_closest_in_polish
  ARGS "helix|--constant|9|--module|2|--angle|20|--min|20|--max|40|--places|4|--closest|2|--lang|pl" ${no_output}
  STDERR_REGEX "^zembix-cli: --closest: podaj albo --places, albo --closest, nie jedno i drugie \\(zobacz zembix-cli helix --help\\)\n$")
zembix_cli_case(job_best_with_closest ARGS "helix|--constant|9|--module|2|--angle|20|--min|20|--max|40|--closest|2|--best|3|--lang|en"
  ${no_output} STDERR_REGEX "^zembix-cli: --best: cannot go with --closest, which keeps the closest sets already [^\n]*\n$")
zembix_cli_case(job_closest_not_a_count ARGS "thread|--pitch|1|--leadscrew|3|--min|20|--max|40|--closest|0|--lang|pl"
  ${no_output} STDERR_REGEX "^zembix-cli: --closest: musi wynosić co najmniej 1, a podano '0' \\(zobacz zembix-cli thread --help\\)\n$")
zembix_cli_case(job_closest_in_advice ARGS "advise|-L|24|-M|127|--gears|20-60|--closest|3|--lang|en" ${no_output}
  STDERR_REGEX "^zembix-cli: --closest: the advice counts the jobs that come out exact or within the decimal places, not the closest sets: give --places [^\n]*\n$")
zembix_cli_case(job_closest_in_advice_in_polish ARGS "advise|-L|24|-M|127|--gears|20-60|--closest|3|--lang|pl" ${no_output}
  STDERR_REGEX "^zembix-cli: --closest: porada liczy zadania[^\n]*: podaj --places \\(zobacz zembix-cli advise --help\\)\n$")
# A search on a machine says what is wrong with it in the language asked.
zembix_cli_case(search_unknown_machine_in_polish
  ARGS "--machine|Nope|--machines|${machines}/shop.json|-M|127|--places|4|--lang|pl" ${no_output}
  STDERR_REGEX "^zembix-cli: --machine: brak maszyny o nazwie \"Nope\" w [^\n]*shop.json \\(zobacz zembix-cli --help\\)\n$")
zembix_cli_case(job_range_reversed ARGS "thread|--pitch|1|--leadscrew|3|--min|40|--max|20|--places|3|--lang|en" ${no_output}
  STDERR_REGEX "^zembix-cli: --max: '20' is below --min '40': give the range from the lower to the higher count [^\n]*\n$")

# Three pairs: trains a to f, e and f after d in every format.
zembix_cli_case(thread_three_pairs
  ARGS "thread|--pitch|1.5|--leadscrew-tpi|8|--gears|${fives}|--closest|3|--pairs|3|--lang|en" STATUS 0
  STDOUT ${expected}/thread_three_pairs_en.txt)
zembix_cli_case(thread_three_pairs_csv
  ARGS "thread|--pitch|1.5|--leadscrew-tpi|8|--gears|20-60,127|--places|5|--pairs|3|--clearance|15|--format|csv" STATUS 0
  STDOUT_REGEX "^thread,size,targetRatio,foundCount,exactCount,a,b,c,d,e,f,i,r,leadCut,leadError,exact,x1,y1,x2,y2,x3,y3\npitch,1.5,0.47244094488,[0-9]+,[0-9]+,[0-9]+,[0-9]+,[0-9]+,[0-9]+,[0-9]+,[0-9]+,0.4724[0-9]+,[^\n]*,true,[0-9,]+\n$")
zembix_cli_case(helix_three_pairs
  ARGS "helix|--constant|9|--module|2.5|--angle|20|--min|20|--max|60|--closest|1|--pairs|3|--format|json" STATUS 0
  STDOUT_REGEX "\"pairs\":3,\"closest\":1,[^\n]*\n{\"a\":23,\"b\":26,\"c\":43,\"d\":33,\"e\":47,\"f\":44,[^\n]*\"helixAngle\":")
zembix_cli_case(advise_three_pairs
  ARGS "advise|-L|24|-M|113,127|--gears|20-60|--places|4|--buy|2|--candidates|100..130|--pairs|3|--format|json" STATUS 0
  STDOUT_REGEX "^{\"pairs\":3,\"decimalPlaces\":4,[^\n]*\n{\"gears\":\\[113,127\\],\"exactCount\":2,")
zembix_cli_case(search_on_a_three_pair_machine
  ARGS "--machine|Hobber 3|--machines|${machines}/three_pairs.json|-M|127|--places|4|--best|1|--format|json" STATUS 0
  STDOUT_REGEX "^{\"numeratorL\":24,\"denominatorM\":127,\"minTeeth\":20,\"maxTeeth\":60,\"pairs\":3,[^\n]*\n{\"a\":20,\"b\":47,\"c\":31,\"d\":53,\"e\":41,\"f\":54,")
zembix_cli_case(helix_on_a_three_pair_machine
  ARGS "helix|--machine|Hobber 3|--machines|${machines}/three_pairs.json|--module|2.5|--angle|20|--closest|1|--lang|pl" STATUS 0
  STDOUT_REGEX "; trzy pary kół; najbliższe zestawy: 1; koła: 20..60 [^\n]*\n\n[^\n]*   e   f [^\n]*\n[ 0-9.]+  23  26  43  33  47  44 ")

# A row without a set has a field under every heading, or a spreadsheet shifts the later columns.
string(REPEAT "[^,\n]*," 13 fourteen_fields)
set(fourteen_fields "${fourteen_fields}[^,\n]*\n")
string(REPEAT ",[^,\n]*" 9 nine_more)
zembix_cli_case(thread_no_set_row_csv
  ARGS "thread|--dp|12|--leadscrew|6|--min|20|--max|22|--places|10|--format|csv" STATUS 0
  STDOUT_REGEX "^${fourteen_fields}dp,12,1.10828407502,0,0${nine_more}\n$")
zembix_cli_case(helix_no_set_row_csv
  ARGS "helix|--constant|9|--module|2.5|--angle|20|--teeth|14|--min|20|--max|30|--places|10|--format|csv" STATUS 0
  STDOUT_REGEX "^${fourteen_fields}1.23127251597,0,0${nine_more},[^,\n]*,[^,\n]*\n$")
# Minutes are minutes: 45' is three quarters of a degree.
zembix_cli_case(helix_angle_in_minutes
  ARGS "helix|--constant|500|--module|2.5|--angle|45'|--min|20|--max|40|--places|3|--format|json" STATUS 0
  STDOUT_REGEX "^{\"differentialConstant\":500,\"normalModule\":2.5,\"helixAngle\":0.75,")
zembix_cli_case(job_angle_mark_repeated ARGS "helix|--constant|9|--module|2|--angle|20°°|--min|20|--max|40|--places|4|--lang|en"
  ${no_output} STDERR_REGEX "^zembix-cli: --angle: give degrees as a decimal[^\n]*got '20°°' [^\n]*\n$")

# Refused before any search: what no memory holds, no number reaches, no set comes near.
zembix_cli_case(job_candidates_too_wide
  ARGS "advise|-L|24|-M|127|--gears|20-60|--candidates|1..2147483647|--lang|en" ${no_output}
  STDERR_REGEX "^zembix-cli: --candidates: the gears owned and the candidates make more than 2000 tooth counts [^\n]*\n$")
zembix_cli_case(search_closest_beyond_memory
  ARGS "-L|24|-M|127|--min|20|--max|120|--closest|2147483647|--pairs|3|--lang|en" ${no_output}
  STDERR_REGEX "^zembix-cli: --closest: 2147483647 closest sets need [0-9]+ MB, more than the 512 MB allowed [^\n]*\n$")
zembix_cli_case(thread_closest_beyond_memory
  ARGS "thread|--pitch|1|--leadscrew|3|--min|20|--max|120|--closest|2147483647|--lang|pl" ${no_output}
  STDERR_REGEX "^zembix-cli: --closest: 2147483647 najbliższych zestawów wymaga [0-9]+ MB, więcej niż dozwolone 512 MB [^\n]*\n$")
zembix_cli_case(job_leadscrew_beyond_numbers
  ARGS "thread|--pitch|1|--leadscrew|1e-320|--min|20|--max|40|--places|3|--lang|en" ${no_output}
  STDERR_REGEX "^zembix-cli: --leadscrew: makes a lead or a ratio of 0 or beyond any number, got '1e-320' [^\n]*\n$")
zembix_cli_case(helix_out_of_reach
  ARGS "helix|--constant|1e9|--module|2.5|--angle|20|--min|20|--max|40|--places|3|--lang|en" ${no_output}
  STDERR_REGEX "^zembix-cli: --constant: makes t = [0-9.]+, which no set of two pairs can come near: the gears make ratios from 0.25000000000 to 4.00000000000 [^\n]*\n$")

# A machines file's field says which rule it breaks.
zembix_cli_case(job_machines_half_a_range ARGS "machines|--machines|${machines}/min_without_max.json|--lang|pl" ${no_output}
  STDERR_REGEX "^zembix-cli: [^\n]*min_without_max.json, wiersz 3, pole \"minTeeth\": wymaga pola \"maxTeeth\" \\(podaj oba albo żadne\\) [^\n]*\n$")
zembix_cli_case(job_machines_clearance_with_a_fraction
  ARGS "thread|--machine|Lathe|--machines|${machines}/clearance_decimal.json|--pitch|1|--places|3|--lang|en" ${no_output}
  STDERR_REGEX "^zembix-cli: [^\n]*clearance_decimal.json, line 4, field \"clearance\": must be a whole number, without a fraction [^\n]*\n$")
