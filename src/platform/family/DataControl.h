#pragma once
// The data control: it runs its record source (an SQL text with bound values) on the shared
// database and keeps a current record, for the grids bound to it. The window model declares
// the kind and moves through the records; the rows come from here.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/database/Content.h"
#include "platform/database/Database.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"

namespace zev::family {

class DataControl : public forms::RowSource {
 public:
  DataControl(forms::Form& f, std::string name, int index = -1);
  // The maker a form gives Build for its data controls: form.Provide(Kind::DataControl, DataControl::Make).
  static std::unique_ptr<forms::Control> Make(forms::Form& f, std::string name, int index);

  void SetDatabase(db::Database* database) {
    database_ = database;
    read_.reset();
  }
  db::Database* Database() const { return database_; }
  const std::string& RecordSource() const { return source_; }
  void SetRecordSource(std::string sql, db::Params params = {});
  // Runs the record source again; the first record becomes current. 3420 without a database.
  void Refresh();
  // Lets go of the rows read; the record source stays for the next Refresh.
  void Release();
  // The rows the record source gives now, whether or not the control was refreshed since.
  int RowsNow() const;
  // Nothing was written to the database since the rows were read: they are what the record
  // source gives now.
  bool RowsStand() const;

  const db::Snapshot& Recordset() const { return rows_; }
  int RecordCount() const override { return static_cast<int>(rows_.size()); }
  forms::Cell Field(int row, std::string_view name) const override;
  // The current record; 3021 when there is none.
  const db::Row& Current() const;

 private:
  db::Database* database_ = nullptr;
  std::string source_;
  db::Params params_;
  db::Snapshot rows_;
  std::optional<db::ContentMark> read_;  // what the file held when the rows were read
};

}  // namespace zev::family
