// The rules of bringing registers in and taking them out: CSV text, the mapping of columns to
// fields, and the checks of the rows.
#include <gtest/gtest.h>

#include "column_mapping.h"
#include "csv_text.h"
#include "import_rows.h"

namespace kvt {
namespace {

using Records = std::vector<std::vector<std::string>>;

// Each case checks only the raw bytes passed to detectCsvShape. The separator comes from the first
// record, with quoted text ignored, and semicolon is the fallback when neither separator appears.
// The encoding is UTF-8 when there is a BOM or a complete multi-byte sequence such as C3 91. A
// lone lead byte such as C3 before a line end leaves the text as Windows-1252, like plain ASCII
// does.
TEST(CsvText, ShapeIsDetectedFromTheBytes) {
  struct Case {
    const char* what;
    std::string bytes;
    // The expected shape is compared with == as a whole, so both the separator and the encoding
    // must match.
    CsvShape shape;
  } cases[] = {
      {"semicolons, plain ASCII", "slicencia;snombre\r\n1;A\r\n", {';', TextEncoding::Windows1252}},
      {"commas", "slicencia,snombre\r\n1,A\r\n", {',', TextEncoding::Windows1252}},
      {"commas inside quotes do not count", "\"a,b,c\";x\r\n", {';', TextEncoding::Windows1252}},
      {"semicolons inside quotes do not count", "\"a;b;c\",x\n", {',', TextEncoding::Windows1252}},
      {"UTF-8 BOM", "\xEF\xBB\xBFlicencia,nombre\n", {',', TextEncoding::Utf8}},
      {"UTF-8 without BOM", "licencia;nombre\n1;PE\xC3\x91" "A\n", {';', TextEncoding::Utf8}},
      {"Windows-1252 accents", "licencia;nombre\n1;PE\xD1" "A\n", {';', TextEncoding::Windows1252}},
      {"a lone UTF-8 lead byte is Windows-1252", "a;\xC3\n", {';', TextEncoding::Windows1252}},
      {"neither separator", "licencia\n1\n", {';', TextEncoding::Windows1252}},
      {"only the first record counts", "a;b\nc,d,e,f\n", {';', TextEncoding::Windows1252}},
  };
  // The case's text is streamed after the expectation, so a failing case names itself in the
  // output.
  for (const Case& c : cases) EXPECT_EQ(detectCsvShape(c.bytes), c.shape) << c.what;
}

// readCsv cuts records at CR LF, LF or a lone CR, and cells at the given separator, but only
// outside quotes. Inside quotes, separators and line ends stay in the cell and a doubled quote
// stands for one quote. A quote inside an unquoted cell is an ordinary character. A blank line
// gives no record, yet ";;" gives three empty cells. Spaces around a cell are kept and a leading
// BOM is dropped.
TEST(CsvText, RecordsAreCutOutsideQuotes) {
  struct Case {
    const char* what;
    std::string bytes;
    char separator;
    // One entry per record, each holding that record's cells in order, empty strings included.
    Records records;
  } cases[] = {
      {"CR LF, LF and CR end records", "a;b\r\nc;d\ne;f\rg;h", ';',
       {{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}}},
      {"quoted separators and line ends", "\"a;b\";\"c\r\nd\"\n", ';', {{"a;b", "c\r\nd"}}},
      {"doubled quotes", "\"O\"\"BRIEN\";x\n", ';', {{"O\"BRIEN", "x"}}},
      {"a quote inside an unquoted cell is a character", "D'ANGELO;12\"\n", ';',
       {{"D'ANGELO", "12\""}}},
      {"empty cells", ";;\n\"\";x\n", ';', {{"", "", ""}, {"", "x"}}},
      {"blank lines are no records", "a\n\n\r\nb\n", ';', {{"a"}, {"b"}}},
      {"a BOM is skipped", "\xEF\xBB\xBF" "a,b\n", ',', {{"a", "b"}}},
      {"the other separator is text", "a,b;c\n", ';', {{"a,b", "c"}}},
      {"blanks are kept", " a ; b \n", ';', {{" a ", " b "}}},
  };
  for (const Case& c : cases) EXPECT_EQ(readCsv(c.bytes, c.separator), c.records) << c.what;
}

// Each record here is written with csvRecord and read back with readCsv using the same separator,
// and must come back unchanged. The records hold separators, quotes, apostrophes, accents, a CR
// LF, blanks at either end and an all-empty record.
TEST(CsvText, WrittenRecordsReadBackAsTheyWere) {
  const Records records{{"123", "PEÑA O'NEILL, JOSÉ", "A1"},
                        {"7", "DICHO \"EL RUBIO\"; HIJO", ""},
                        {" 8", "DOS\r\nLÍNEAS", "x "},
                        {"", "", ""}};
  // Both separators are tried because a cell holding only the other separator goes out without
  // quotes, as the last check shows.
  for (const char separator : {';', ','}) {
    std::string text;
    for (const auto& record : records) text += csvRecord(record, separator);
    EXPECT_EQ(readCsv(text, separator), records) << separator;
  }
  // csvRecord ends every record with CR LF and leaves a plain cell bare.
  EXPECT_EQ(csvRecord({"1", "PLAIN"}, ';'), "1;PLAIN\r\n");
  // Only the cell holding the chosen separator is quoted: with ';' the cell "a,b" goes out bare
  // and "c;d" goes out in quotes.
  EXPECT_EQ(csvRecord({"a,b", "c;d"}, ';'), "a,b;\"c;d\"\r\n");
}

// A spreadsheet runs a cell that begins with "=", "+", "-", "@", a tab or a CR as a formula: such
// a cell goes out behind an apostrophe, which reading takes off again, also from a value that
// itself begins with apostrophes before such a character.
TEST(CsvText, FormulasGoOutAsTextAndComeBackAsTheyWere) {
  // written is the exact text csvRecord gives for the cell. A formula cell gets one apostrophe and
  // is then quoted like any other cell if it holds a separator, a quote or a line end, as the
  // HYPERLINK and "\rX" cases show. "'=1" gains a second apostrophe, so reading takes off exactly
  // one. "'ABC" stays as it is because no formula character follows the apostrophe. " =1" is only
  // quoted.
  struct Case {
    std::string cell;
    std::string written;
  } cases[] = {
      {"=HYPERLINK(\"http://x\";\"y\")", "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\""},
      {"@SUM(1+1)*CMD|'/C CALC'!A0", "'@SUM(1+1)*CMD|'/C CALC'!A0"},
      {"+1+1", "'+1+1"},
      {"-2", "'-2"},
      {"\tX", "'\tX"},
      {"\rX", "\"'\rX\""},
      {"'=1", "''=1"},
      {"''+1", "'''+1"},
      // Any other cell goes out as it is, one with an apostrophe in front of other text too.
      {"'ABC", "'ABC"},
      {"A=B", "A=B"},
      {"'", "'"},
      {" =1", "\" =1\""},
      {"", ""},
  };
  // Each case is checked in both directions inside a full record followed by an "x" cell, so the
  // separator and the CR LF after the cell are part of what is compared.
  for (const Case& c : cases) {
    EXPECT_EQ(csvRecord({c.cell, "x"}, ';'), c.written + ";x\r\n") << c.cell;
    // The extra parentheses around Records{...} keep the comma inside the braces from splitting
    // the macro's arguments.
    EXPECT_EQ(readCsv(c.written + ";x\r\n", ';'), (Records{{c.cell, "x"}})) << c.cell;
  }
}

// Each RegisterField gives the field's own column name, its label and other names a header may
// carry. The rows tests treat the first field, the licence, as the key.
const std::vector<RegisterField> kMemberFields{
    {u"slicencia", u"Licencia", {u"Lic"}},
    {u"snombre", u"Nombre", {u"Socio"}},
    {u"slicenreloj", u"Nº de Reloj", {u"Reloj", u"Nº Reloj"}}};
// The trailing true is set only on the two date fields. The dates test shows cofecha, field 2,
// checked as a date.
const std::vector<RegisterField> kContestFields{
    {u"cocodigo", u"Código", {u"Cod"}},
    {u"conombre", u"Nombre", {}},
    {u"cofecha", u"Suelta", {u"Fecha", u"Fecha de suelta"}, true},
    {u"coenceste", u"Enceste", {u"Fecha de enceste"}, true}};

// presetMapping gives, for each field in order, the index of the header feeding it, or -1. The
// order of preference is own name (any case), then label (accents and signs not counting), then
// other names, a header containing a name, and a close misspelling. For example, {"SNOMBRE",
// "slicenreloj", "Slicencia"} gives {2, 0, 1}. A header feeds one field only, and an own name
// beats a label: in {"Nombre", "snombre", "slicencia"} header 0 feeds nothing.
TEST(ColumnMapping, PresetByOwnNamesThenByTheClosestHeader) {
  struct Case {
    const char* what;
    std::vector<std::u16string> headers;
    const std::vector<RegisterField>* fields;
    // One entry per field, in the fields' order.
    std::vector<int> mapping;
  } cases[] = {
      {"own names in any order and case", {u"SNOMBRE", u"slicenreloj", u"Slicencia"}, &kMemberFields,
       {2, 0, 1}},
      {"contest's own names", {u"coenceste", u"cofecha", u"conombre", u"cocodigo"}, &kContestFields,
       {3, 2, 1, 0}},
      {"labels with accents and signs not counting", {u"LICENCIA", u"nombre", u"N. de reloj"},
       &kMemberFields, {0, 1, 2}},
      {"other names", {u"Socio", u"Lic", u"Reloj"}, &kMemberFields, {1, 0, 2}},
      {"a header that holds a name", {u"Licencia federativa", u"Nombre completo", u"Telefono"},
       &kMemberFields, {0, 1, -1}},
      {"a slip of a letter", {u"Lizencia", u"Nombres"}, &kMemberFields, {0, 1, -1}},
      {"nothing close", {u"Telefono", u"Email"}, &kMemberFields, {-1, -1, -1}},
      {"a header feeds one field: the closer one wins", {u"Fecha de suelta", u"Fecha de enceste"},
       &kContestFields, {-1, -1, 0, 1}},
      {"an own name beats a label", {u"Nombre", u"snombre", u"slicencia"}, &kMemberFields,
       {2, 1, -1}},
      {"no headers", {}, &kMemberFields, {-1, -1, -1}},
  };
  for (const Case& c : cases) EXPECT_EQ(presetMapping(c.headers, *c.fields), c.mapping) << c.what;
}

// mappedRows builds each row in field order. Mapping entry i picks the table column for field i;
// -1, or a column the row lacks, gives an empty cell. Row {"a","b","c"} with {2,-1,0} gives
// {"c","","a"}, and the short row {"d"} gives {"","","d"}.
TEST(ImportRows, CellsAreTakenFromTheMappedColumns) {
  const std::vector<std::vector<std::u16string>> table{{u"a", u"b", u"c"}, {u"d"}};
  const std::vector<std::vector<std::u16string>> mapped{{u"c", u"", u"a"}, {u"", u"", u"d"}};
  EXPECT_EQ(mappedRows(table, {2, -1, 0}), mapped);
}

// checkRows trims every cell and pads missing cells with empty strings. It refuses a row whose key
// is empty after trimming, longer than five characters, or already held, comparing without blanks
// and case. stored is compared only for rows that were not refused.
TEST(ImportRows, RowsAreCheckedAsTheRegisterChecksTyping) {
  struct Case {
    const char* what;
    std::vector<std::u16string> row;
    RowRefusal refusal;
    std::vector<std::u16string> stored;  // when not refused
  } cases[] = {
      {"trimmed", {u"  77 ", u" pérez ", u" a1 "}, RowRefusal::None, {u"77", u"pérez", u"a1"}},
      {"no licence", {u"  ", u"NADIE", u""}, RowRefusal::KeyEmpty, {}},
      {"five characters at most", {u"12345", u"A", u""}, RowRefusal::None, {u"12345", u"A", u""}},
      {"six are too many", {u"123456", u"A", u""}, RowRefusal::KeyTooLong, {}},
      {"in the register, blanks and case not counting", {u"ab1", u"A", u""},
       RowRefusal::KeyInRegister, {}},
      {"missing cells are empty", {u"88"}, RowRefusal::None, {u"88", u"", u""}},
  };
  // The keys already in the register. The trailing blank and upper case make the "ab1" case prove
  // that the comparison ignores both.
  const std::vector<std::u16string> held{u"AB1 "};
  for (const Case& c : cases) {
    // Each case is a one-row table, so no refusal from another row mixes in.
    const auto checked = checkRows({c.row}, kMemberFields, held);
    // ASSERT stops here before checked[0] is read when the result does not hold exactly one entry.
    ASSERT_EQ(checked.size(), 1u);
    EXPECT_EQ(checked[0].refusal, c.refusal) << c.what;
    if (c.refusal == RowRefusal::None) {
      EXPECT_EQ(checked[0].cells, c.stored) << c.what;
    }
  }
}

// Keys in the file are compared after trimming, so " 5" in row 2 matches "5" in row 0. The later
// row is refused and earlierRow holds 0, the index of the first; row 1 in between is unaffected.
TEST(ImportRows, AKeyTwiceInTheFileIsStoredOnce) {
  const auto checked =
      checkRows({{u"5", u"A", u""}, {u"6", u"B", u""}, {u" 5", u"C", u""}}, kMemberFields, {});
  EXPECT_EQ(checked[0].refusal, RowRefusal::None);
  EXPECT_EQ(checked[1].refusal, RowRefusal::None);
  EXPECT_EQ(checked[2].refusal, RowRefusal::KeyTwiceInFile);
  EXPECT_EQ(checked[2].earlierRow, 0u);
}

// A date field takes day/month/year with one or two digits for day and month. The year may have
// four digits or two, as 09 becomes 2009. The date is stored as dd/mm/yyyy, so " 4/5/09 " becomes
// "04/05/2009". Empty text and the fully empty mask both store "". Anything else is refused as
// NoDate.
TEST(ImportRows, DatesAreDatesOrEmpty) {
  struct Case {
    const char* what;
    std::u16string release;
    RowRefusal refusal;
    std::u16string stored;
  } cases[] = {
      {"a full date", u"14/05/2009", RowRefusal::None, u"14/05/2009"},
      {"a short one", u" 4/5/09 ", RowRefusal::None, u"04/05/2009"},
      {"empty", u"", RowRefusal::None, u""},
      {"an older register's empty mask", u"__/__/____", RowRefusal::None, u""},
      {"no such day", u"31/02/2009", RowRefusal::NoDate, {}},
      {"a half-filled mask", u"14/05/____", RowRefusal::NoDate, {}},
      {"words", u"mañana", RowRefusal::NoDate, {}},
      {"the year first", u"2009-05-14", RowRefusal::NoDate, {}},
  };
  for (const Case& c : cases) {
    // Contest cells in field order: code, name, release date, enceste; the release date sits at
    // index 2.
    const auto checked = checkRows({{u"12", u"VALENCIA", c.release, u""}}, kContestFields, {});
    EXPECT_EQ(checked[0].refusal, c.refusal) << c.what;
    if (c.refusal == RowRefusal::None) {
      EXPECT_EQ(checked[0].cells[2], c.stored) << c.what;
    }
    if (c.refusal == RowRefusal::NoDate) {
      // field holds the index of the cell that caused the refusal, here the release date's 2.
      EXPECT_EQ(checked[0].field, 2u) << c.what;
    }
  }
  // A row refused for its date does not take its code from a later row.
  const auto checked = checkRows({{u"12", u"A", u"no", u""}, {u"12", u"B", u"", u""}},
                                 kContestFields, {});
  EXPECT_EQ(checked[1].refusal, RowRefusal::None);
}

}  // namespace
}  // namespace kvt
