// The configuration table of config.db and its fields, named once: the table's layout
// (table_schema.cpp) and ClubConfig, which reads and writes the record, both spell them from here.
#pragma once

namespace kvt::config_fields {

inline constexpr char kTable[] = "config";
inline constexpr char kSystemName[] = "confnosist";
inline constexpr char kDocumentsFolder[] = "confmsdos";
inline constexpr char kContestsByCode[] = "confcocon";
inline constexpr char kContestsByDate[] = "confnocon";
inline constexpr char kMembersByLicence[] = "confcosoc";
inline constexpr char kMembersByName[] = "confnosoc";
inline constexpr char kArrivalsAsBasketing[] = "confcoclu";
inline constexpr char kArrivalsAsArrival[] = "confnoclu";

}  // namespace kvt::config_fields
