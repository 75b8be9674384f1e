#include "names_database.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "calendar_date.h"
#include "data_file.h"
#include "folder.h"
#include "person_name.h"
#include "random.h"
#include "test_support.h"

namespace {

FOLDER folder_at(const std::string& path) {
    FOLDER folder;
    EXPECT_TRUE(folder.set_existing_path(path.c_str()));
    return folder;
}

std::string write_fixture(const std::string& folder, const char* name, const std::string& text) {
    std::string path = folder + "/" + name;
    EXPECT_TRUE(zb_test::write_file_bytes(path, text));
    return path;
}

int32_t count_lines(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    int32_t count = 0;
    while (std::getline(in, line))
        if (!line.empty() && line != "\r") ++count;
    return count;
}

void delete_ethnicities(PTRARRAY& list) {
    for (int32_t i = 0; i < list.length; ++i)
        delete list.get_as<PERSON_ETHNICITY>(i);
    list.length = 0;
}

// The shipped files, loaded once for the tests that only read them.
struct SHIPPED {
    FOLDER folder;
    NAMES_DATABASE names;
    PTRARRAY ethnicities;
    SHIPPED() {
        folder = folder_at(zb_test::source_path("data/database"));
        names.custom_database_folder = &folder;
        loaded = names.load_name_files(&ethnicities);
    }
    ~SHIPPED() { delete_ethnicities(ethnicities); }
    bool loaded = false;
};

SHIPPED& shipped() {
    static SHIPPED* instance = new SHIPPED;
    return *instance;
}

} // namespace

TEST(NamesDatabase, shipped_files_load_every_line) {
    SHIPPED& data = shipped();
    ASSERT_TRUE(data.loaded);
    std::string base = zb_test::source_path("data/database/");
    int32_t firsts = count_lines(base + "first_names.txt");
    int32_t lasts = count_lines(base + "names.txt");
    int32_t nicks = count_lines(base + "nick_names.txt");
    EXPECT_EQ(data.names.count(), firsts + lasts + nicks);
    EXPECT_GT(firsts, 20000);
    EXPECT_GT(lasts, 30000);
    EXPECT_GT(nicks, NAME_MIN_NICKNAMES);
    // Every name text is usable: no replacement of a numeric name, ids are positions.
    EXPECT_EQ(data.names.find_name("Jim", false, 0) != nullptr, true);
    for (int32_t id = 1; id <= data.names.count(); id += 997)
        EXPECT_EQ(data.names.get_name(id)->id, id);
    EXPECT_EQ(data.ethnicities.length, 39);
}

TEST(NamesDatabase, shipped_weights_stay_within_the_random_range) {
    SHIPPED& data = shipped();
    for (int32_t e = 0; e < NAME_ETHNICITIES; ++e) {
        SCOPED_TRACE(e);
        if (e == 33) {
            EXPECT_EQ(data.names.first_names[e].length, 0);
            continue;
        }
        // Every language has names of both kinds; the major ones have thousands.
        EXPECT_GT(data.names.first_names[e].length, 30);
        EXPECT_GT(data.names.last_names[e].length, 8);
        EXPECT_LE(data.names.first_name_sums[e], QELM_RAND_MAX);
        EXPECT_LE(data.names.last_name_sums[e], QELM_RAND_MAX);
        for (int32_t i = 0; i < data.names.first_names[e].length; ++i)
            ASSERT_GE(data.names.first_names[e].get_as<PERSON_NAME>(i)->weight, 1);
    }
    for (int32_t e : {0, 1, 2, 39}) {
        EXPECT_GE(data.names.first_names[e].length, 2000) << e;
        EXPECT_GE(data.names.last_names[e].length, 1500) << e;
    }
}

TEST(NamesDatabase, shipped_draws_follow_the_weights) {
    SHIPPED& data = shipped();
    for (int32_t ethnicity : {0, 1, 2}) {
        const PTRARRAY& list = data.names.first_names[ethnicity];
        const double sum = data.names.first_name_sums[ethnicity];
        // The ten heaviest names and one cell for all the others.
        std::vector<const PERSON_NAME*> heavy;
        for (int32_t i = 0; i < list.length; ++i)
            heavy.push_back(list.get_as<PERSON_NAME>(i));
        std::sort(heavy.begin(), heavy.end(), [](auto a, auto b) { return a->weight > b->weight; });
        heavy.resize(10);
        std::map<const PERSON_NAME*, int32_t> seen;
        qelm_srand(20240601u + uint32_t(ethnicity));
        const int32_t draws = 20000;
        for (int32_t i = 0; i < draws; ++i)
            seen[data.names.draw_first_name(ethnicity)]++;
        double chi = 0, rest_expected = draws, rest_seen = draws;
        for (const PERSON_NAME* name : heavy) {
            double expected = draws * name->weight / sum;
            chi += std::pow(seen[name] - expected, 2) / expected;
            rest_expected -= expected;
            rest_seen -= seen[name];
        }
        chi += std::pow(rest_seen - rest_expected, 2) / rest_expected;
        // 10 degrees of freedom: 29.6 is the 0.1 % point.
        EXPECT_LT(chi, 29.6) << "ethnicity " << ethnicity;
        EXPECT_EQ(seen.count(nullptr), 0u);
    }
}

TEST(NamesDatabase, name_lines_give_the_documented_fields) {
    zb_test::WITHOUT_INSTALLED_DATA no_installation;
    std::string dir = zb_test::make_temp_folder("names");
    write_fixture(dir, "first_names.txt",
                  "Maria,5,3\r\n"
                  "12,4,1\n"
                  "0abc,2,1\n"
                  "Solo\n"
                  ",5,3\n"
                  "\n"
                  "Heavy,70000,2\n"
                  "Negative,-5,2\n"
                  "Outside,3,45\n"
                  "\xC5\x81ukasz,7,15\n");
    FOLDER folder = folder_at(dir);
    NAMES_DATABASE names;
    names.custom_database_folder = &folder;
    ASSERT_TRUE(names.load_name_files(nullptr));

    struct CASE {
        const char* text;
        int32_t weight;
        int32_t ethnicity;
    };
    const CASE cases[] = {
        {"Maria", 5, 3},     {"Jim", 4, 1},      {"0abc", 2, 1},     {"Solo", 1, 0},
        {"Heavy", 10000, 2}, {"Negative", 1, 2}, {"Outside", 3, 45}, {"\x01,0141\x01ukasz", 7, 15},
    };
    ASSERT_EQ(names.count(), int32_t(std::size(cases)));
    for (int32_t i = 0; i < names.count(); ++i) {
        const PERSON_NAME* name = names.get_name(i + 1);
        SCOPED_TRACE(cases[i].text);
        EXPECT_STREQ(name->text.c_str(), cases[i].text);
        EXPECT_EQ(name->weight, cases[i].weight);
        EXPECT_EQ(name->ethnicity, cases[i].ethnicity);
        EXPECT_EQ(name->is_first_name, 1);
    }
    EXPECT_EQ(names.first_name_sums[3], 5);
    EXPECT_EQ(names.first_name_sums[2], 10001);
    EXPECT_EQ(names.first_name_sums[15], 7);
    // Outside 0..39 the name is kept but in no list.
    EXPECT_NE(names.find_name("Outside", false, 45), nullptr);
}

TEST(NamesDatabase, last_names_replace_numbers_with_smith) {
    zb_test::WITHOUT_INSTALLED_DATA no_installation;
    std::string dir = zb_test::make_temp_folder("names");
    write_fixture(dir, "names.txt", "Ito,9,2\n7,1,0\n");
    FOLDER folder = folder_at(dir);
    NAMES_DATABASE names;
    names.custom_database_folder = &folder;
    ASSERT_TRUE(names.load_name_files(nullptr));
    ASSERT_EQ(names.count(), 2);
    EXPECT_STREQ(names.get_name(2)->text.c_str(), "Smith");
    EXPECT_EQ(names.get_name(2)->is_first_name, 0);
    EXPECT_EQ(names.last_name_sums[2], 9);

    // The import skips lines shorter than two characters and names an empty field "Smith".
    write_fixture(dir, "names.txt", "Ito,9,2\nX\n,4,2\n");
    ASSERT_TRUE(names.import_name_files());
    EXPECT_EQ(names.find_name("X", false, -1), nullptr);
    EXPECT_EQ(names.find_name("Smith", false, 2)->weight, 4);
    EXPECT_EQ(names.count(), 3);
}

TEST(NamesDatabase, import_keeps_ids_and_unlists_names_no_longer_in_the_files) {
    zb_test::WITHOUT_INSTALLED_DATA no_installation;
    std::string dir = zb_test::make_temp_folder("names");
    write_fixture(dir, "first_names.txt", "Old,5,1\nKept,5,1\n");
    FOLDER folder = folder_at(dir);
    NAMES_DATABASE names;
    names.custom_database_folder = &folder;
    ASSERT_TRUE(names.load_name_files(nullptr));
    PERSON_NAME* old_name = names.find_name("Old", false, -1);
    ASSERT_NE(old_name, nullptr);

    write_fixture(dir, "first_names.txt", "Kept,0,1\nNew,20000,1\n\xC5\x81ukasz,3,15\nShort,2\n");
    ASSERT_TRUE(names.import_name_files());
    EXPECT_EQ(names.get_name(1), old_name);
    EXPECT_EQ(old_name->unlisted, 1);
    EXPECT_EQ(names.find_name("Kept", false, 1)->weight, 1);
    EXPECT_EQ(names.find_name("New", false, 1)->weight, 10000);
    EXPECT_EQ(names.find_name("Short", false, -1), nullptr);
    // A name with a character beyond Latin-1 keeps its escape run whole.
    EXPECT_NE(names.find_name("\x01,0141\x01ukasz", false, 15), nullptr);
    EXPECT_EQ(names.first_names[1].length, 2);
    for (int32_t i = 0; i < 200; ++i)
        EXPECT_NE(names.draw_first_name(1), old_name);
}

TEST(NamesDatabase, draws_outside_the_lists_are_uniform_over_usable_names) {
    NAMES_DATABASE names;
    PERSON_NAME* a = names.add_first_name("Ann");
    PERSON_NAME* b = names.add_first_name("Bob");
    names.add_last_name("Lee");
    names.add_nick_name("Ace");
    b->unlisted = 1;
    qelm_srand(7);
    for (int32_t i = 0; i < 50; ++i) {
        EXPECT_EQ(names.draw_first_name(40), a);
        EXPECT_EQ(names.draw_first_name(5), a); // an empty list
        EXPECT_STREQ(names.draw_last_name(99)->text.c_str(), "Lee");
    }
    NAMES_DATABASE empty;
    PERSON_NAME_REFS person;
    empty.choose_person_names(person, 0, 0);
    EXPECT_STREQ(person.first_name->text.c_str(), "Jim");
    EXPECT_STREQ(person.last_name->text.c_str(), "Unknown");
    EXPECT_EQ(person.first_name_id, 1);
    EXPECT_EQ(person.last_name_id, 2);
}

TEST(NamesDatabase, nicknames_need_more_than_ten) {
    NAMES_DATABASE names;
    for (int32_t i = 0; i < NAME_MIN_NICKNAMES; ++i)
        names.add_nick_name(("Nick" + std::to_string(i)).c_str());
    EXPECT_EQ(names.pick_random_nickname(), nullptr);
    names.add_nick_name("Lefty");
    PERSON_NAME* nick = names.pick_random_nickname();
    ASSERT_NE(nick, nullptr);
    EXPECT_EQ(nick->is_nick_name, 1);
}

TEST(NamesDatabase, linking_resolves_ids_and_fills_gaps) {
    NAMES_DATABASE names;
    names.add_first_name("");
    names.add_last_name("Jones");
    names.add_nick_name("NULL");
    PERSON_NAME_REFS person;
    person.first_name_id = 1;
    person.last_name_id = 99;
    person.nick_name_id = 3;
    names.link_person_names(person);
    EXPECT_STREQ(person.first_name->text.c_str(), "Jim");
    EXPECT_STREQ(person.last_name->text.c_str(), "Unknown");
    EXPECT_EQ(person.last_name_id, 99); // the stored ids stay
    EXPECT_EQ(person.nick_name, nullptr);
    EXPECT_EQ(person.nick_name_id, 0);
    EXPECT_EQ(names.find_name("Jim", false, -1), names.get_name(1));

    PERSON_NAME_REFS other;
    names.set_placeholder_names(other);
    EXPECT_EQ(other.first_name, names.get_name(1));
    EXPECT_STREQ(other.last_name->text.c_str(), "Unknown");
    int32_t count = names.count();
    names.set_placeholder_names(other);
    EXPECT_EQ(names.count(), count);
}

TEST(NamesDatabase, names_file_round_trips) {
    std::string dir = zb_test::make_temp_folder("game");
    FOLDER game = folder_at(dir);
    NAMES_DATABASE names;
    names.add_first_name("Ann")->ethnicity = 0;
    PERSON_NAME* last = names.add_last_name("Tanaka");
    last->ethnicity = 2;
    last->weight = 44;
    names.add_nick_name("Lefty")->unlisted = 1;
    names.rebuild_ethnicity_lists();
    CALENDAR_DATE date(1, 4, 2015);
    ASSERT_TRUE(names.save_names(game, &date));

    NAMES_DATABASE loaded;
    int32_t version = 0;
    ASSERT_TRUE(loaded.load_names(game, 82, &version));
    EXPECT_EQ(version, NAMES_FILE_DATA_VERSION);
    ASSERT_EQ(loaded.count(), 3);
    EXPECT_STREQ(loaded.get_name(2)->text.c_str(), "Tanaka");
    EXPECT_EQ(loaded.get_name(2)->weight, 44);
    EXPECT_EQ(loaded.get_name(3)->is_nick_name, 1);
    EXPECT_EQ(loaded.get_name(3)->unlisted, 1);
    EXPECT_EQ(loaded.last_name_sums[2], 44);

    // The look-up by text follows names added and renamed after the load, before any look-up.
    PERSON_NAME* added = loaded.add_first_name("Bo");
    loaded.set_name_text(loaded.get_name(2), "Sato");
    EXPECT_EQ(loaded.find_name("Lefty", true, -1), loaded.get_name(3));
    EXPECT_EQ(loaded.find_name("Bo", false, -1), added);
    EXPECT_EQ(loaded.find_name("Sato", false, -1), loaded.get_name(2));
    EXPECT_EQ(loaded.find_name("Tanaka", false, -1), nullptr);
}

TEST(NamesDatabase, damaged_names_files_fail_without_crashing) {
    std::string dir = zb_test::make_temp_folder("game");
    FOLDER game = folder_at(dir);
    NAMES_DATABASE names;
    EXPECT_FALSE(names.load_names(game, 82)); // missing

    write_fixture(dir, "names.dat", "");
    EXPECT_FALSE(names.load_names(game, 82)); // empty

    write_fixture(dir, "names.dat", std::string("\0ZANT\x10\0\0\0", 9));
    EXPECT_FALSE(names.load_names(game, 82)); // cut inside the header

    // An old world: a plain count, then one whole record.
    const std::string ann("\x03\0\0\0Ann\x01\0\0\0\0\0\0\0\x01\0\0\0\x01", 20);
    write_fixture(dir, "names.dat", std::string("\0\x01\0\0\0", 5) + ann);
    EXPECT_TRUE(names.load_names(game, 4));
    ASSERT_EQ(names.count(), 1);
    EXPECT_STREQ(names.get_name(1)->text.c_str(), "Ann");

    // A file that ends before its records fails whole: a count that promises far more records than
    // the file holds, one more than it holds, and a last record cut short. Nothing is kept.
    const std::string counts[] = {std::string("\xff\xff\xff\x7f", 4), std::string("\x02\0\0\0", 4)};
    for (const std::string& count : counts) {
        write_fixture(dir, "names.dat", std::string("\0", 1) + count + ann);
        EXPECT_FALSE(names.load_names(game, 4));
        EXPECT_EQ(names.count(), 0);
    }
    write_fixture(dir, "names.dat", std::string("\0\x01\0\0\0", 5) + ann.substr(0, 19));
    EXPECT_FALSE(names.load_names(game, 4));
    EXPECT_EQ(names.count(), 0);
}

TEST(NamesDatabase, ethnicity_classes_follow_the_shares) {
    zb_test::WITHOUT_INSTALLED_DATA no_installation;
    std::string dir = zb_test::make_temp_folder("names");
    write_fixture(dir, "ethnicities.txt",
                  "/ comment\n\n2,Japanese,0,1000,0,0,0\n1,Hispanic,0,0,0,0,1000\n7,Short\n");
    FOLDER folder = folder_at(dir);
    NAMES_DATABASE names;
    names.custom_database_folder = &folder;
    PTRARRAY list;
    ASSERT_TRUE(names.load_ethnicities(list));
    ASSERT_EQ(list.length, 3);
    qelm_srand(99);
    const int16_t nation[PERSON_ETHNICITY_CLASSES] = {1000, 0, 0, 0, 0};
    for (int32_t i = 0; i < 100; ++i) {
        EXPECT_EQ(pick_ethnicity_class(list, 2, nullptr), 2);
        EXPECT_EQ(pick_ethnicity_class(list, 1, nullptr), 5);
        EXPECT_EQ(pick_ethnicity_class(list, 7, nullptr), 4);  // all shares 0
        EXPECT_EQ(pick_ethnicity_class(list, 30, nullptr), 4); // no record
        EXPECT_EQ(pick_ethnicity_class(list, -1, nation), 1);
    }
    delete_ethnicities(list);
    NAMES_DATABASE no_file;
    PTRARRAY empty;
    EXPECT_FALSE(no_file.load_ethnicities(empty));
}
