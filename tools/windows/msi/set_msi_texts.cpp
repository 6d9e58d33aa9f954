// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the Russian texts into an MSI database that wixl has built. wixl
// stores every non-ASCII string as raw UTF-8 in a database of another code
// page, which Windows Installer then reads as garbage (a shortcut named
// after a folder, an empty product name); Windows Installer's own API,
// given UTF-16, stores them right. Run under Wine during the build as
//   set_msi_texts.exe DATABASE.msi TEXTS.tsv
// with TEXTS a UTF-8 file of tab-separated lines (blank lines and lines
// starting with # are skipped):
//   _ForceCodepage  CODEPAGE               the database's code page
//   TABLE  COLUMN  KEY-COLUMN  KEY  TEXT   one cell of an existing row
//   _SummaryInformation  NAME  VALUE       one summary property: Codepage,
//       Title, Subject, Author, Keywords, Comments, Template,
//       RevisionNumber (the package code), or Created and LastSaved
//       (seconds since 1970, UTC)
// in that order of need: the code page comes first, since it decides how
// the strings written after it are stored. A key that matches no row, an
// unknown summary property or a malformed line stops the tool with status
// 1 and the database unchanged. It adds no row and changes no other cell.
// The database is then compacted (compact_storage.h), so that nothing of
// what wixl wrote and the texts replace (its random package code, its
// clock) stays behind in the file's free space.
#include <windows.h>
// windows.h first: the installer's headers use its types.
#include <msi.h>
#include <msidefs.h>
#include <msiquery.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "compact_storage.h"

namespace {

// A failure, with what was being done; main prints it.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string narrow(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(),
                                       static_cast<int>(text.size()), nullptr,
                                       0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                      out.data(), size, nullptr, nullptr);
  return out;
}

std::wstring widen(const std::string& text) {
  if (text.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                          static_cast<int>(text.size()), nullptr, 0);
  if (size == 0) throw Failure("not UTF-8: " + text);
  std::wstring out(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                      static_cast<int>(text.size()), out.data(), size);
  return out;
}

void check(UINT status, const std::string& what) {
  if (status != ERROR_SUCCESS)
    throw Failure(what + " failed (" + std::to_string(status) + ")");
}

// A decimal number of a few digits.
unsigned long long digits(const std::wstring& text, const char* what) {
  if (text.empty() || text.size() > 12 ||
      text.find_first_not_of(L"0123456789") != std::wstring::npos)
    throw Failure(std::string("not ") + what + ": " + narrow(text));
  return std::stoull(text);
}

// A handle that is closed when it goes out of scope.
class Handle {
 public:
  Handle() = default;
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (handle_ != 0) MsiCloseHandle(handle_);
  }
  MSIHANDLE* out() { return &handle_; }
  MSIHANDLE get() const { return handle_; }

 private:
  MSIHANDLE handle_ = 0;
};

std::vector<std::wstring> split_tabs(const std::wstring& line) {
  std::vector<std::wstring> fields;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find(L'\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::wstring::npos) return fields;
    start = tab + 1;
  }
}

// The file's lines that say something, split at the tabs.
std::vector<std::vector<std::wstring>> read_settings(const wchar_t* path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Failure("cannot read " + narrow(path));
  std::string bytes{std::istreambuf_iterator<char>(file), {}};
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
  std::vector<std::vector<std::wstring>> settings;
  std::istringstream lines(bytes);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    settings.push_back(split_tabs(widen(line)));
  }
  return settings;
}

// _ForceCodepage is imported, not updated: it is no ordinary table. The
// import reads an archive file, written for it in the temporary folder.
void force_codepage(MSIHANDLE database, const std::wstring& codepage) {
  digits(codepage, "a code page");
  wchar_t folder[MAX_PATH];
  wchar_t file[MAX_PATH];
  if (GetTempPathW(MAX_PATH, folder) == 0 ||
      GetTempFileNameW(folder, L"cp", 0, file) == 0)
    throw Failure("no temporary file for the code page");
  const std::string archive =
      "\r\n\r\n" + narrow(codepage) + "\t_ForceCodepage\r\n";
  {
    std::ofstream out(file, std::ios::binary);
    out << archive;
  }
  const std::wstring path(file);
  const std::wstring name = path.substr(path.find_last_of(L'\\') + 1);
  const UINT status = MsiDatabaseImportW(database, folder, name.c_str());
  DeleteFileW(file);
  check(status, "importing code page " + narrow(codepage));
}

std::wstring quoted(const std::wstring& name) {
  if (name.empty() || name.find(L'`') != std::wstring::npos)
    throw Failure("not a table or column name: " + narrow(name));
  return L"`" + name + L"`";
}

void set_cell(MSIHANDLE database, const std::vector<std::wstring>& field) {
  const std::wstring table = quoted(field[0]);
  const std::wstring column = quoted(field[1]);
  const std::wstring key_column = quoted(field[2]);
  const std::string where = narrow(field[0] + L"." + field[1] + L" where " +
                                   field[2] + L" = " + field[3]);

  // The row must exist: an UPDATE that matches nothing succeeds silently.
  Handle key;
  *key.out() = MsiCreateRecord(2);
  check(MsiRecordSetStringW(key.get(), 1, field[3].c_str()), "a record");
  {
    Handle select;
    check(MsiDatabaseOpenViewW(database,
                               (L"SELECT " + column + L" FROM " + table +
                                L" WHERE " + key_column + L" = ?")
                                   .c_str(),
                               select.out()),
          "looking up " + where);
    check(MsiViewExecute(select.get(), key.get()), "looking up " + where);
    Handle row;
    if (MsiViewFetch(select.get(), row.out()) != ERROR_SUCCESS)
      throw Failure("no row for " + where);
  }

  Handle values;
  *values.out() = MsiCreateRecord(2);
  check(MsiRecordSetStringW(values.get(), 1, field[4].c_str()), "a record");
  check(MsiRecordSetStringW(values.get(), 2, field[3].c_str()), "a record");
  Handle update;
  check(MsiDatabaseOpenViewW(database,
                             (L"UPDATE " + table + L" SET " + column +
                              L" = ? WHERE " + key_column + L" = ?")
                                 .c_str(),
                             update.out()),
        "updating " + where);
  check(MsiViewExecute(update.get(), values.get()), "updating " + where);
}

enum class SummaryType { text, time, number };

struct SummaryProperty {
  const wchar_t* name;
  UINT id;
  SummaryType type;
};

constexpr SummaryProperty summary_properties[] = {
    {L"Codepage", PID_CODEPAGE, SummaryType::number},
    {L"Title", PID_TITLE, SummaryType::text},
    {L"Subject", PID_SUBJECT, SummaryType::text},
    {L"Author", PID_AUTHOR, SummaryType::text},
    {L"Keywords", PID_KEYWORDS, SummaryType::text},
    {L"Comments", PID_COMMENTS, SummaryType::text},
    {L"Template", PID_TEMPLATE, SummaryType::text},
    {L"RevisionNumber", PID_REVNUMBER, SummaryType::text},
    {L"Created", PID_CREATE_DTM, SummaryType::time},
    {L"LastSaved", PID_LASTSAVE_DTM, SummaryType::time},
};

// Seconds since 1970 in UTC as a FILETIME: 100 ns steps since 1601.
FILETIME file_time(const std::wstring& seconds) {
  const ULONGLONG ticks =
      (digits(seconds, "a time in seconds") + 11644473600ULL) * 10000000ULL;
  FILETIME time;
  time.dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFFFFFFULL);
  time.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
  return time;
}

void set_summary(MSIHANDLE summary, const std::wstring& name,
                 const std::wstring& value) {
  for (const SummaryProperty& property : summary_properties) {
    if (name != property.name) continue;
    const std::string what = "summary " + narrow(name);
    switch (property.type) {
      case SummaryType::text:
        check(MsiSummaryInfoSetPropertyW(summary, property.id, VT_LPSTR, 0,
                                         nullptr, value.c_str()),
              what);
        break;
      case SummaryType::time: {
        FILETIME time = file_time(value);
        check(MsiSummaryInfoSetPropertyW(summary, property.id, VT_FILETIME, 0,
                                         &time, nullptr),
              what);
        break;
      }
      case SummaryType::number: {
        // A 16-bit property: code pages go up to 65001.
        const unsigned long long number = digits(value, "a number");
        if (number > 0xFFFF) throw Failure("too large for " + what);
        check(MsiSummaryInfoSetPropertyW(summary, property.id, VT_I2,
                                         static_cast<INT>(number), nullptr,
                                         nullptr),
              what);
        break;
      }
    }
    return;
  }
  throw Failure("no summary property " + narrow(name));
}

void set_texts(const wchar_t* database_path, const wchar_t* texts_path) {
  const auto settings = read_settings(texts_path);

  Handle database;
  check(MsiOpenDatabaseW(database_path,
                         reinterpret_cast<LPCWSTR>(MSIDBOPEN_TRANSACT),
                         database.out()),
        "opening " + narrow(database_path));
  std::optional<Handle> summary;
  for (const auto& field : settings) {
    const std::wstring& kind = field[0];
    if (kind == L"_ForceCodepage" && field.size() == 2) {
      force_codepage(database.get(), field[1]);
    } else if (kind == L"_SummaryInformation" && field.size() == 3) {
      if (!summary) {
        summary.emplace();
        check(MsiGetSummaryInformationW(database.get(), nullptr, 20,
                                        summary->out()),
              "opening the summary information");
      }
      set_summary(summary->get(), field[1], field[2]);
    } else if (field.size() == 5) {
      set_cell(database.get(), field);
    } else {
      throw Failure("a line of " + std::to_string(field.size()) +
                    " fields: " + narrow(kind));
    }
  }
  if (summary)
    check(MsiSummaryInfoPersist(summary->get()),
          "writing the summary information");
  check(MsiDatabaseCommit(database.get()), "committing the database");
}

void set_texts_and_compact(const wchar_t* database_path,
                           const wchar_t* texts_path) {
  set_texts(database_path, texts_path);
  const std::string problem = compact_storage(database_path);
  if (!problem.empty()) throw Failure(problem);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fputs("usage: set_msi_texts DATABASE.msi TEXTS.tsv\n", stderr);
    return 2;
  }
  try {
    set_texts_and_compact(argv[1], argv[2]);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "set_msi_texts: %s\n", failure.what());
    return 1;
  }
  return 0;
}
