#pragma once
// The field lists of the statistics records. One table per kind of totals record names each of
// its counters and values once: where the totals save it, the line record's field of the same
// name and where the line saves it, whether adding totals sums it and its place among the
// dump's columns. The readers, the writers, the sums and the team export all walk that table,
// so a field added to it is read, written, summed and exported alike.
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "data_device.h"
#include "field_walk.h"
#include "stats_versions.h"

// Saved-layout marks of a row.
constexpr int8_t STAT_NOT_SAVED = -1; // kept in memory only (or saved by the record by hand)

// A row is built by naming the totals' member and adding what holds for it, e.g.
// STAT_FIELD("ab", &T::ab).line(&L::ab).saved().sum().exported(2).
template <class TOTALS, class LINE>
struct STAT_FIELD {
    const char* name = nullptr; // the dump's column name; null for a run of dropped bytes
    // The totals' member: a counter or a value.
    int32_t TOTALS::*count = nullptr;
    double TOTALS::*value = nullptr;
    // The line's member of the same name, when the line has one: adding a line sums it.
    uint16_t LINE::*line_wide = nullptr;
    uint8_t LINE::*line_narrow = nullptr;
    double LINE::*line_value = nullptr;
    // The first data version whose totals, resp. lines, carry the field; STAT_NOT_SAVED when
    // the walk leaves it out.
    int8_t saved_since = STAT_NOT_SAVED;
    int8_t line_saved_since = STAT_NOT_SAVED;
    // Summed when one totals record is added to another.
    bool summed = false;
    // Position among the export's statistics columns (1 first); 0 when not exported.
    int8_t column = 0;
    // A dropped row: eight bytes that files before this data version carried and nothing reads.
    int8_t dropped_before = 0;

    constexpr STAT_FIELD(const char* field_name, int32_t TOTALS::*member) : name(field_name), count(member) {}
    constexpr STAT_FIELD(const char* field_name, double TOTALS::*member) : name(field_name), value(member) {}
    static constexpr STAT_FIELD dropped(int8_t before) {
        return STAT_FIELD(nullptr, static_cast<int32_t TOTALS::*>(nullptr))
            .with(&STAT_FIELD::dropped_before, before);
    }
    constexpr STAT_FIELD saved(int8_t since = 0) const { return with(&STAT_FIELD::saved_since, since); }
    constexpr STAT_FIELD line(uint16_t LINE::*member, int8_t since = 0) const {
        return with(&STAT_FIELD::line_wide, member).with(&STAT_FIELD::line_saved_since, since);
    }
    constexpr STAT_FIELD line(uint8_t LINE::*member, int8_t since = 0) const {
        return with(&STAT_FIELD::line_narrow, member).with(&STAT_FIELD::line_saved_since, since);
    }
    constexpr STAT_FIELD line(double LINE::*member, int8_t since = 0) const {
        return with(&STAT_FIELD::line_value, member).with(&STAT_FIELD::line_saved_since, since);
    }
    constexpr STAT_FIELD sum() const { return with(&STAT_FIELD::summed, true); }
    constexpr STAT_FIELD exported(int8_t at) const { return with(&STAT_FIELD::column, at); }

    bool has_line() const { return line_wide || line_narrow || line_value; }
    // Calls `use` with the line's member pointer, whichever width it has; true without one.
    template <class USE>
    bool with_line_member(USE&& use) const {
        if (line_wide) return use(line_wide);
        if (line_narrow) return use(line_narrow);
        if (line_value) return use(line_value);
        return true;
    }

private:
    // A copy of the row with one member set.
    template <class MEMBER, class VALUE>
    constexpr STAT_FIELD with(MEMBER STAT_FIELD::*slot, VALUE value) const {
        STAT_FIELD row = *this;
        row.*slot = value;
        return row;
    }
};

// Moves the saved fields one way: one walk serves the reader and the writer.
class STAT_FIELD_IO : public FIELD_WALK {
public:
    // `version` is the data version being read; writers always write the newest.
    STAT_FIELD_IO(DATA_DEVICE& device_value, bool reading_value, int32_t version_value)
        : FIELD_WALK(device_value, reading_value, version_value) {}

    // One overload per stored width, so that a field table can move any member by its type.
    bool io(uint8_t& v) { return u8(v); }
    bool io(uint16_t& v) { return u16(v); }
    bool io(int16_t& v) { return i16(v); }
    bool io(int32_t& v) { return i32(v); }
    bool io(double& v) { return f64(v); }
    // A nested record whose failure fails the device too.
    bool client(DATA_DEVICE_CLIENT& v) { return reading ? device.read_client(v) : device.write_client(v); }
    // Whether a field saved since `since` is in the layout being moved.
    bool carries(int8_t since) const { return since != STAT_NOT_SAVED && (!reading || version >= since); }
    // Eight bytes that files before `before` carried: read and dropped, never written.
    bool dropped(int8_t before) {
        if (!reading || version >= before) return true;
        double discarded = 0;
        return device.read_double(discarded);
    }
};

// The head of a batting or pitching record: season, team, game, league, level and split. Level
// codes of old files are brought up to date on reading.
template <class RECORD>
bool transfer_stat_head(RECORD& record, STAT_FIELD_IO& io) {
    if (!io.io(record.year) || !io.io(record.team_id) || !io.io(record.game_id) || !io.io(record.league_id) ||
        !io.io(record.level_id))
        return false;
    if (io.reading) record.level_id = upgrade_stored_level_id(record.level_id);
    return io.io(record.split_id);
}

// Adding a record takes over its identity: season, team, game, league, level, split and, for
// fielding, the position.
template <class INTO, class FROM>
void take_identity(INTO& into, const FROM& from) {
    into.year = from.year;
    into.team_id = from.team_id;
    into.league_id = from.league_id;
    into.level_id = from.level_id;
    into.split_id = from.split_id;
    if constexpr (requires { into.game_id; }) into.game_id = from.game_id;
    if constexpr (requires { into.position; }) into.position = from.position;
}

// Sums of counters that may come from a damaged file: wrapped, never undefined.
inline int32_t wrapped_int32(int64_t value) {
    return int32_t(uint32_t(uint64_t(value)));
}
inline int32_t wrapping_sum(int32_t a, int64_t b) {
    return wrapped_int32(int64_t(a) + b);
}

// Outs of an unfinished inning carried into whole innings (three outs make one).
template <class INNINGS, class OUTS>
void carry_outs(INNINGS& innings, OUTS& outs) {
    innings = INNINGS(innings + outs / 3);
    outs = OUTS(outs % 3);
}

// The totals' saved fields in the table's order.
template <class TOTALS, class LINE>
bool transfer_totals(std::span<const STAT_FIELD<TOTALS, LINE>> fields, TOTALS& record, STAT_FIELD_IO& io) {
    for (const STAT_FIELD<TOTALS, LINE>& field : fields) {
        if (field.dropped_before) {
            if (!io.dropped(field.dropped_before)) return false;
            continue;
        }
        if (!io.carries(field.saved_since)) continue;
        if (!(field.count ? io.io(record.*field.count) : io.io(record.*field.value))) return false;
    }
    return true;
}

// The line's saved fields of the table in the table's order (the line saves the rest itself).
template <class TOTALS, class LINE>
bool transfer_line(std::span<const STAT_FIELD<TOTALS, LINE>> fields, LINE& line, STAT_FIELD_IO& io) {
    for (const STAT_FIELD<TOTALS, LINE>& field : fields) {
        if (!field.has_line() || !io.carries(field.line_saved_since)) continue;
        if (!field.with_line_member([&](auto member) { return io.io(line.*member); })) return false;
    }
    return true;
}

// Adds the summed fields of other totals.
template <class TOTALS, class LINE>
void sum_totals(std::span<const STAT_FIELD<TOTALS, LINE>> fields, TOTALS& into, const TOTALS& from) {
    for (const STAT_FIELD<TOTALS, LINE>& field : fields) {
        if (!field.summed) continue;
        if (field.count)
            into.*field.count = wrapping_sum(into.*field.count, from.*field.count);
        else if (field.value)
            into.*field.value += from.*field.value;
    }
}

// Adds every field a line has into the totals' field of the same name.
template <class TOTALS, class LINE>
void sum_line_into_totals(std::span<const STAT_FIELD<TOTALS, LINE>> fields, TOTALS& into, const LINE& line) {
    for (const STAT_FIELD<TOTALS, LINE>& field : fields) {
        field.with_line_member([&](auto member) {
            if constexpr (std::is_same_v<decltype(member), double LINE::*>)
                into.*field.value += line.*member;
            else
                into.*field.count = wrapping_sum(into.*field.count, line.*member);
            return true;
        });
    }
}

// Adds every field of one line into another; the compact counters wrap as they are stored.
template <class TOTALS, class LINE>
void sum_lines(std::span<const STAT_FIELD<TOTALS, LINE>> fields, LINE& into, const LINE& from) {
    for (const STAT_FIELD<TOTALS, LINE>& field : fields) {
        field.with_line_member([&](auto member) {
            using VALUE = std::remove_reference_t<decltype(into.*member)>;
            into.*member = VALUE(into.*member + from.*member);
            return true;
        });
    }
}

// Calls `column`(name, value) for each exported field in the order of the export's columns;
// value is an int32_t for a counter and a double for a value.
template <class TOTALS, class LINE, class COLUMN>
void walk_export_columns(std::span<const STAT_FIELD<TOTALS, LINE>> fields, const TOTALS& record,
                         COLUMN&& column) {
    for (int32_t at = 1; at <= int32_t(fields.size()); ++at) {
        for (const STAT_FIELD<TOTALS, LINE>& field : fields) {
            if (field.column != at) continue;
            if (field.count)
                column(field.name, record.*field.count);
            else
                column(field.name, record.*field.value);
        }
    }
}
