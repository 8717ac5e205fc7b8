#include "platform/forms/Layout.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/forms/Kinds.h"
#include "runtime/Text.h"

namespace zev::forms {

// ---- the tree spread out --------------------------------------------------------------------

Item Spread::Of(const Node& n) {
  return {.spec = {.kind = n.kind,
                   .name = n.name,
                   .index = n.index,
                   .container = n.in.name,
                   .containerIndex = n.in.index,
                   .tab = n.in.tab,
                   .left = n.left,
                   .top = n.top,
                   .width = n.width,
                   .height = n.height,
                   .caption = n.caption,
                   .tabIndex = n.tabIndex,
                   .maxLength = n.maxLength,
                   .mask = n.mask,
                   .style = n.style,
                   .alignment = n.alignment,
                   .visible = n.visible,
                   .enabled = n.enabled,
                   .locked = n.locked,
                   .tabStop = n.tabStop,
                   .sorted = n.sorted,
                   .picture = n.picture,
                   .border = n.border},
          .flow = n.flow,
          .back = n.back,
          .fore = n.fore,
          .font = n.font,
          .chosen = n.chosen,
          .isDefault = n.isDefault,
          .isCancel = n.isCancel,
          .multiLine = n.multiLine,
          .stretch = n.stretch,
          .lines = n.lines};
}

const char* Spread::Keep(std::string text) { return captions_.Keep(std::move(text)); }

void Spread::Add(std::span<const Node> tree) {
  for (const auto& n : tree) {
    if (n.last >= 0) {
      Run(n);
    } else if (n.index == kMembers) {
      Members(n);
    } else {
      items.push_back(Of(n));
    }
  }
}

void Spread::Run(const Node& n) {
  for (int i = n.index; i <= n.last; ++i) {
    Item member = Of(n);
    member.spec.index = i;
    items.push_back(member);
  }
}

void Spread::Members(const Node& n) {
  const auto captions = rt::Split(n.caption ? n.caption : "", '|');
  for (std::size_t i = 0; i < captions.size(); ++i) {
    Item member = Of(n);
    member.spec.index = static_cast<int>(i);
    member.spec.caption = Keep(std::string(captions[i]));
    if (i > 0) member.flow = Flow::Beside;
    member.chosen = n.chosen == static_cast<int>(i) ? 1 : -1;
    items.push_back(member);
  }
}

namespace {

// ---- the layout ----------------------------------------------------------------------------

constexpr int kPad = 60;          // inside a frame or a tab page, at the sides and the foot
constexpr int kCaptionTop = 210;  // the first row under a frame's caption
constexpr int kPlainTop = 90;     // the first row of a frame without a caption
constexpr int kTabRow = 390;      // one row of tabs
constexpr int kGapX = 60;
constexpr int kGapY = 30;
constexpr int kColumnGap = 120;
constexpr int kMaxColumns = 3;
// The form's face and the small one of long texts: a character's width on average, a line.
constexpr int kCharWidth = 90;
constexpr int kLineHeight = 195;
constexpr int kSmallCharWidth = 76;
constexpr int kSmallLineHeight = 165;
constexpr int kBaselineRoom = 60;

struct Area {
  int left = 0, top = 0, width = 0, height = 0;
};

int TextWidth(const char* caption, bool small = false) {
  if (!caption) return 0;
  std::string_view text(caption);
  const auto marks = static_cast<long>(std::count(text.begin(), text.end(), '&'));
  return static_cast<int>((static_cast<long>(rt::Len(text)) - marks) * (small ? kSmallCharWidth : kCharWidth));
}

// Lines of a text wrapped at `width`; words seldom fill a line to its end.
int Lines(const char* caption, int width, bool small = false) {
  const int room = std::max({1, width * 2 / 3, width - 300});
  return std::max(1, (TextWidth(caption, small) + room - 1) / room);
}

// A text that would take more than two lines at `width` is written small; one whose lines the
// design counts keeps its face.
bool Small(const Item& item, int width) {
  return !item.spacer && item.spec.kind == Kind::Label && item.lines == 0 && Lines(item.spec.caption, width) > 2;
}

int TextLines(const Item& item, int width) {
  return item.lines > 0 ? item.lines : Lines(item.spec.caption, width, Small(item, width));
}

// The height of a text: its lines, and where the design counts them the room that lowers its
// first line onto the text of the box beside it.
int TextHeight(const Item& item, int width) {
  if (item.lines > 0) return item.lines * kLineHeight + kBaselineRoom;
  return TextLines(item, width) * (Small(item, width) ? kSmallLineHeight : kLineHeight) + 30;
}

int TabCount(const ControlSpec& tabs) {
  return static_cast<int>(rt::Split(tabs.caption ? tabs.caption : "", '|').size());
}

class Layout {
 public:
  explicit Layout(std::vector<Item>& items) : items_(items) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const auto& s = items_[i].spec;
      if (s.container) kids_[{s.container, s.containerIndex, s.tab}].push_back(i);
    }
  }

  void PlaceAll() {
    for (auto& item : items_)
      if (!item.spec.container && item.flow == Flow::Fixed) PlaceWithin(item);
  }

 private:
  struct Planned {
    std::vector<std::size_t> items;
    std::vector<int> widths;
    int height = 0;  // 0: nothing of it shows
    int least = 0;   // the width its items need at the least
    int gap = kGapY;  // under it
  };

  std::vector<Item>& items_;
  std::map<std::tuple<std::string_view, int, int>, std::vector<std::size_t>> kids_;

  const std::vector<std::size_t>& Kids(const Item& c, int tab) const {
    static const std::vector<std::size_t> none;
    const auto found = kids_.find({c.spec.name, c.spec.index, tab});
    return found == kids_.end() ? none : found->second;
  }

  static Area InsideOf(const Item& c, int width, int height) {
    int top = c.spec.kind == Kind::Frame ? kPlainTop : kPad;
    if (c.spec.kind == Kind::TabControl) {
      const int perRow = std::max(1, c.spec.style);
      top = (TabCount(c.spec) + perRow - 1) / perRow * kTabRow + kPad;
    } else if (c.spec.caption && *c.spec.caption) {
      top = kCaptionTop;
    }
    return {kPad, top, width - 2 * kPad, height - top - kPad};
  }

  // Lays out a container whose geometry is known: each page of a tab control, or a frame.
  void PlaceWithin(Item& c) {
    const Area inside = InsideOf(c, c.spec.width, c.spec.height);
    const bool fixedHeight = c.flow == Flow::Fill || c.flow == Flow::Fixed;
    if (c.spec.kind == Kind::TabControl) {
      for (int tab = 0; tab < TabCount(c.spec); ++tab) Place(Kids(c, tab), inside, true, true);
    } else if (c.spec.kind == Kind::Frame) {
      Place(Kids(c, -1), inside, fixedHeight, true);
    }
  }

  int NaturalHeight(const Item& frame, int width) {
    const Area inside = InsideOf(frame, width, 0);
    return inside.top + Place(Kids(frame, -1), {inside.left, inside.top, inside.width, 0}, false, false) + kPad;
  }

  // The rows of a container, as the flows start them; what fills or keeps its place is not in them.
  std::vector<std::vector<std::size_t>> Rows(const std::vector<std::size_t>& kids) const {
    std::vector<std::vector<std::size_t>> rows;
    for (std::size_t i : kids) {
      const Flow flow = items_[i].flow;
      if (flow == Flow::Fixed || flow == Flow::Fill) continue;
      if (rows.empty() || flow == Flow::Row || flow == Flow::Stretch) rows.emplace_back();
      rows.back().push_back(i);
    }
    return rows;
  }

  // Whether the item takes a share of what its row leaves, having no width of its own.
  static bool Shares(const Item& item) { return item.spec.width <= 0 && TraitsOf(item.spec.kind).sharesWidth; }

  static int OwnWidth(const Item& item) {
    if (item.spec.width > 0) return item.spec.width;
    const KindTraits& kind = TraitsOf(item.spec.kind);
    return kind.across == Sizing::Text ? TextWidth(item.spec.caption) + kind.width : kind.width;
  }

  static bool IsText(const Item& item) { return item.spacer || item.spec.kind == Kind::Label; }

  int HeightOf(const Item& item, int width) {
    if (item.spacer) return 0;
    const KindTraits& kind = TraitsOf(item.spec.kind);
    switch (kind.down) {
      case Sizing::Text:
        return TextHeight(item, width);
      case Sizing::Contents: return NaturalHeight(item, width);
      case Sizing::Fixed: break;
    }
    return kind.height;
  }

  // Widths and height of a row `width` wide. A text that would take more than two lines beside
  // the fields of its row gets a row of its own above them.
  std::vector<Planned> Plan(const std::vector<std::size_t>& row, int width) {
    Planned plan{row, std::vector<int>(row.size(), 0), 0};
    int fixed = 0, placed = 0, texts = 0, others = 0;
    for (std::size_t j = 0; j < row.size(); ++j) {
      const Item& item = items_[row[j]];
      if (item.flow == Flow::Over) continue;
      ++placed;
      if (!Shares(item)) {
        fixed += OwnWidth(item);
      } else if (IsText(item)) {
        ++texts;
      } else {
        ++others;
      }
    }
    plan.least = fixed + kGapX * (placed - 1);
    const int free = std::max(0, width - plan.least);
    const int sharers = texts + others;
    int rest = free;  // for the sharers that are not texts
    for (std::size_t j = 0; j < row.size(); ++j) {
      const Item& item = items_[row[j]];
      if (item.flow == Flow::Over) {
        plan.widths[j] = plan.widths[j - 1];
      } else if (!Shares(item)) {
        plan.widths[j] = OwnWidth(item);
      } else if (IsText(item) && others > 0) {
        const int natural = item.spacer ? 0 : TextWidth(item.spec.caption) + 300;
        plan.widths[j] = std::min(natural, free / sharers);
        rest -= plan.widths[j];
      } else if (IsText(item)) {
        plan.widths[j] = free / texts;
      }
    }
    for (std::size_t j = 0; j < row.size(); ++j)
      if (Shares(items_[row[j]]) && !IsText(items_[row[j]]) && items_[row[j]].flow != Flow::Over)
        plan.widths[j] = rest / others;

    const Item& head = items_[row.front()];
    if (row.size() > 1 && head.spec.kind == Kind::Label && !head.spacer && TextLines(head, plan.widths[0]) > 2) {
      std::vector<Planned> split = Plan({row.front()}, width);
      const std::vector<std::size_t> rest(row.begin() + 1, row.end());
      for (auto& p : Plan(rest, width)) split.push_back(std::move(p));
      return split;
    }
    for (std::size_t j = 0; j < row.size(); ++j) {
      const Item& item = items_[row[j]];
      if (!item.spec.visible) continue;
      const int height = HeightOf(item, plan.widths[j]);
      // A counted text's room under its last line is the gap of the row it makes taller.
      if (height > plan.height) plan.gap = item.lines > 0 && IsText(item) ? 0 : kGapY;
      plan.height = std::max(plan.height, height);
    }
    return {plan};
  }

  // Puts a planned row at (`left`, `top`); frames in it take the row's height.
  void Commit(const Planned& plan, int left, int top) {
    int x = left;
    for (std::size_t j = 0; j < plan.items.size(); ++j) {
      Item& item = items_[plan.items[j]];
      auto& s = item.spec;
      if (item.flow == Flow::Over) {
        const auto& before = items_[plan.items[j - 1]].spec;
        s.left = before.left;
        s.top = before.top;
        s.width = before.width;
        s.height = HeightOf(item, before.width);
        continue;
      }
      s.left = x;
      s.top = top;
      s.width = plan.widths[j];
      item.small = Small(item, s.width);
      s.height = s.kind == Kind::Frame ? std::max(plan.height, HeightOf(item, plan.widths[j]))
                                       : HeightOf(item, plan.widths[j]);
      if (s.kind == Kind::Frame) PlaceWithin(item);
      x += plan.widths[j] + kGapX;
    }
  }

  // Lays `kids` out in `area`; returns the height they take. With a fixed height the rows go
  // into as many columns as they need; a stretching row takes what the others leave.
  int Place(const std::vector<std::size_t>& kids, Area area, bool fixedHeight, bool commit) {
    for (std::size_t i : kids) {
      Item& item = items_[i];
      if (item.flow == Flow::Fill && commit) {
        item.spec.left = area.left;
        item.spec.top = area.top;
        item.spec.width = area.width;
        item.spec.height = area.height;
        PlaceWithin(item);
      } else if (item.flow == Flow::Fixed && commit) {
        PlaceWithin(item);
      }
    }
    const auto rows = Rows(kids);
    const bool stretches = std::any_of(rows.begin(), rows.end(), [&](const auto& row) {
      return items_[row.front()].flow == Flow::Stretch;
    });
    if (!fixedHeight || stretches) return Stack(rows, area, stretches ? area.height : 0, commit);
    for (int columns = 1; columns <= kMaxColumns; ++columns)
      if (InColumns(rows, area, columns, commit)) return area.height;
    // Too much for the container: one column that runs over its foot.
    return Stack(rows, area, 0, commit);
  }

  // Puts the rows into `columns` columns, in their order, the tallest column as short as it
  // can be; false when they do not fit.
  bool InColumns(const std::vector<std::vector<std::size_t>>& rows, Area area, int columns, bool commit) {
    const int width = (area.width - (columns - 1) * kColumnGap) / columns;
    std::vector<Planned> plans;
    for (const auto& row : rows)
      for (auto& p : Plan(row, width)) plans.push_back(std::move(p));
    if (std::any_of(plans.begin(), plans.end(), [&](const Planned& p) { return p.least > width; })) return false;
    const auto starts = Balance(plans, columns);
    int column = 0, y = 0;
    std::vector<std::pair<int, int>> at;  // column and top of each planned row
    for (std::size_t k = 0; k < plans.size(); ++k) {
      if (column + 1 < static_cast<int>(starts.size()) && k == starts[static_cast<std::size_t>(column) + 1]) {
        ++column;
        y = 0;
      }
      if (y + plans[k].height > area.height) return false;
      at.emplace_back(column, y);
      if (plans[k].height > 0) y += plans[k].height + plans[k].gap;
    }
    if (commit)
      for (std::size_t k = 0; k < plans.size(); ++k)
        Commit(plans[k], area.left + at[k].first * (width + kColumnGap), area.top + at[k].second);
    return true;
  }

  // Where each of `columns` columns starts, so that the tallest is as short as it can be.
  static std::vector<std::size_t> Balance(const std::vector<Planned>& plans, int columns) {
    static_assert(kMaxColumns <= 3, "the split is searched for two and three columns");
    const std::size_t n = plans.size();
    const auto tall = [&](std::size_t from, std::size_t to) {
      int h = 0;
      for (std::size_t k = from; k < to; ++k)
        if (plans[k].height > 0) h += plans[k].height + plans[k].gap;
      return h;
    };
    std::vector<std::size_t> best{0};
    int bestHeight = tall(0, n);
    const auto consider = [&](std::vector<std::size_t> starts, int height) {
      if (height >= bestHeight) return;
      bestHeight = height;
      best = std::move(starts);
    };
    for (std::size_t a = 1; columns > 1 && a <= n; ++a) {
      if (columns == 2) consider({0, a}, std::max(tall(0, a), tall(a, n)));
      for (std::size_t b = a; columns == 3 && b <= n; ++b)
        consider({0, a, b}, std::max({tall(0, a), tall(a, b), tall(b, n)}));
    }
    return best;
  }

  // One column of rows; with `height` given, a stretching row takes what the others leave.
  int Stack(const std::vector<std::vector<std::size_t>>& rows, Area area, int height, bool commit) {
    std::vector<Planned> plans;
    for (const auto& row : rows)
      for (auto& p : Plan(row, area.width)) plans.push_back(std::move(p));
    int used = 0;
    for (const auto& p : plans)
      if (p.height > 0) used += p.height + p.gap;
    int y = area.top, lastGap = kGapY;
    for (auto& p : plans) {
      const bool stretch = items_[p.items.front()].flow == Flow::Stretch;
      if (stretch) p.height += std::max(0, height - used);
      if (commit) {
        Commit(p, area.left, y);
        if (stretch) items_[p.items.front()].spec.height = p.height;
      }
      if (p.height > 0) {
        y += p.height + p.gap;
        lastGap = p.gap;
      }
    }
    return std::max(0, y - area.top - lastGap);
  }
};

// ---- the design that a control spec does not carry -----------------------------------------

void BindGrid(Form& form, const GridSpec& spec) {
  std::vector<GridColumn> columns;
  for (const auto part : {spec.columns, spec.more, spec.rest})
    for (const auto& c : part) {
      GridColumn column{.caption = c.caption, .dataField = c.field ? c.field : c.caption};
      if (c.width > 0) column.width = c.width;
      column.alignment = c.alignment;
      column.visible = c.visible;
      if (c.format) column.numberFormat = c.format;
      if (c.shown) column.shownFormat = c.shown;
      for (const auto& v : c.values)
        column.valueItems.push_back({.value = v.value, .display = v.display, .picture = v.picture ? v.picture : ""});
      if (c.footer) column.footerText = c.footer;
      columns.push_back(std::move(column));
    }
  auto& grid = form.Get<Grid>(spec.grid);
  grid.SetColumns(std::move(columns));
  if (spec.rowHeight > 0) grid.SetRowHeight(spec.rowHeight);
  if (spec.data) grid.SetDataSource(&form.Get<RowSource>(spec.data));
}

void Design(Form& form, const Item& item) {
  if (item.spacer) return;
  Control& c = *form.Find(item.spec.name, item.spec.index);
  if (item.back != kKindColour) c.SetBackColor(item.back);
  if (item.fore != kKindColour) c.SetForeColor(item.fore);
  if (item.font.name) {
    c.SetFont({.name = item.font.name, .size = item.font.size, .bold = item.font.bold, .italic = item.font.italic});
  } else if (item.small) {
    c.SetFont({.name = Font().name, .size = 6.75});
  }
  if (auto* button = dynamic_cast<CommandButton*>(&c)) {
    if (item.isDefault) button->SetDefault(true);
    if (item.isCancel) button->SetCancel(true);
  }
  if (item.multiLine) dynamic_cast<TextBox&>(c).SetMultiLine(true);
  if (item.stretch) dynamic_cast<PictureBox&>(c).SetStretch(true);
  if (item.chosen == 1) {
    if (auto* option = dynamic_cast<OptionButton*>(&c)) option->SetValue(true);
    if (auto* check = dynamic_cast<CheckBox*>(&c)) check->SetValue(1);
  }
}

}  // namespace

void Place(std::vector<Item>& items) { Layout(items).PlaceAll(); }

void Build(Form& form, std::span<const Item> items, std::span<const GridSpec> grids) {
  std::vector<ControlSpec> specs;
  specs.reserve(items.size());
  for (const auto& item : items)
    if (!item.spacer) specs.push_back(item.spec);
  form.Build(specs);
  for (const auto& item : items) Design(form, item);
  for (const auto& grid : grids) BindGrid(form, grid);
}

void Apply(Form& form, const FormSpec& spec) {
  if (spec.caption) form.SetCaption(spec.caption);
  if (spec.width > 0 || spec.height > 0)
    form.Move(spec.left, spec.top, spec.width > 0 ? spec.width : form.Width(),
              spec.height > 0 ? spec.height : form.Height());
  form.Border = spec.border;
  form.ControlBox = spec.controlBox;
  form.MinButton = spec.minButton;
  form.MaxButton = spec.maxButton;
  form.ShowInTaskbar = spec.showInTaskbar;
  if (spec.back != kKindColour) form.BackColor = spec.back;
}

void Build(Form& form, const FormSpec& spec, std::span<const Node> tree, std::span<const GridSpec> grids) {
  Apply(form, spec);
  Spread spread;
  spread.Add(tree);
  Place(spread.items);
  Build(form, spread.items, grids);
}

}  // namespace zev::forms
