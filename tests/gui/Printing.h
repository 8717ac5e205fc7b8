#pragma once
// What the Qt desktop's printing shows and writes: its message boxes, answered as a user
// would, and the pages of the PDF files it saves when there is no printer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>

#include <filesystem>
#include <utility>
#include <vector>

namespace zev::gui {

// What the next message box showed, answered with the button that reads `answer`.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  QString defaultButton;
  int width = 0;
};

inline void AnswerNextBox(const QString& answer, SeenBox& seen) {
  QTimer::singleShot(0, [answer, &seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return AnswerNextBox(answer, seen);
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
    seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
    seen.width = box->width();
    for (QAbstractButton* b : box->buttons())
      if (b->text() == answer) b->click();
  });
}

// The size of each page of a PDF file in whole points, as pdfinfo (poppler-utils) reads it.
using PageSize = std::pair<int, int>;
inline std::vector<PageSize> PageSizes(const std::filesystem::path& pdf) {
  QProcess process;
  process.start("pdfinfo", {"-f", "1", "-l", "999", QString::fromStdString(pdf.string())});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    ADD_FAILURE() << "pdfinfo (poppler-utils) no leyó " << pdf;
    return {};
  }
  std::vector<PageSize> pages;
  static const QRegularExpression kSize(R"(^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)",
                                        QRegularExpression::MultilineOption);
  for (auto found = kSize.globalMatch(QString::fromUtf8(process.readAllStandardOutput())); found.hasNext();) {
    const auto page = found.next();
    pages.emplace_back(qRound(page.captured(1).toDouble()), qRound(page.captured(2).toDouble()));
  }
  return pages;
}

inline constexpr PageSize kA4{595, 842};
inline constexpr PageSize kA4Landscape{842, 595};

}  // namespace zev::gui
