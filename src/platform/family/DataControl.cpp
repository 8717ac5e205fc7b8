/*
 * Holds a data control's record source and the rows it last read, with a content mark taken at
 * that read so RowsStand can tell whether the database changed since. Refresh and Release both
 * replace the rows and then call Reloaded.
 */
#include "platform/family/DataControl.h"

#include "runtime/Errors.h"

namespace zev::family {

DataControl::DataControl(forms::Form& f, std::string name, int index) : RowSource(f, std::move(name), index) {}

std::unique_ptr<forms::Control> DataControl::Make(forms::Form& f, std::string name, int index) {
  return std::make_unique<DataControl>(f, std::move(name), index);
}

void DataControl::SetRecordSource(std::string sql, db::Params params) {
  source_ = std::move(sql);
  params_ = std::move(params);
  // The old mark no longer matches the new source, so RowsStand stays false until the next
  // Refresh.
  read_.reset();
}

void DataControl::Refresh() {
  if (!database_) throw rt::RuntimeError(3420, "El control de datos no tiene base de datos");
  // Marked before reading: a change that lands meanwhile makes the rows count as stale.
  read_ = db::ContentOf(*database_);
  // An empty source runs no query and gives no rows.
  rows_ = source_.empty() ? db::Snapshot() : database_->Query(source_, params_);
  Reloaded();
}

void DataControl::Release() {
  rows_ = db::Snapshot();
  read_.reset();
  Reloaded();
}

int DataControl::RowsNow() const {
  if (!database_) throw rt::RuntimeError(3420, "El control de datos no tiene base de datos");
  // Runs the query afresh each time, leaving rows_ and the mark as they are.
  return source_.empty() ? 0 : static_cast<int>(database_->Query(source_, params_).size());
}

// False without a database or before any Refresh.
bool DataControl::RowsStand() const { return database_ && read_ && db::ContentOf(*database_) == *read_; }

forms::Cell DataControl::Field(int row, std::string_view name) const {
  // A row out of range or a missing column gives an empty cell rather than an error.
  if (row < 0 || row >= RecordCount()) return {};
  const db::Row& r = rows_[static_cast<std::size_t>(row)];
  if (!r.Find(name)) return {};
  const db::Value& v = r[name];
  return {.text = v.Text(), .null = v.IsNull()};
}

const db::Row& DataControl::Current() const {
  if (AtEnd()) throw rt::RuntimeError(3021, "No hay ningún registro activo.");
  return rows_[static_cast<std::size_t>(AbsolutePosition())];
}

}  // namespace zev::family
