/*
 * Checks the two ways a child uses the inventory: eating fruit, which lowers a count, and wearing
 * pieces, which requires that they are unlocked. Give writes the starting items directly into the
 * server's database file; from then on the tests act through the API and read the result back with
 * Inventory. Both tests walk through a table whose rows build on the state left by the earlier
 * ones, so the order of the rows matters.
 */
#include "ProgressServerTest.h"

#include <sqlite3.h>

using namespace QuillaneAPI;
using namespace Quillane::Testing;

namespace {

class InventoryEndpoints : public ProgressServerTest {
protected:
    InventoryResultBody Inventory(const Family& family) { return FetchInventory(_api, family); }

    // `quantity` is a signed change and not an amount: -1 eats one.
    Answer<ErrorBody> Use(const Family& family, int32_t type, int32_t quantity) {
        UseConsumableBody body = family.Credentials(UseConsumableBody{});
        body.profileId = family.profileId;
        body.consumableType = type;
        body.quantity = quantity;
        return _api.Post<ErrorBody>("/api/useConsumable.php", body);
    }

    // The default avatar is the one the last checks of OnlyUnlockedPiecesCanBeWorn expect to read
    // back.
    Answer<ErrorBody> Dress(const Family& family, std::vector<CustomizationItem> pieces,
                            uint32_t avatar = 2) {
        UpdateProfileBody body = family.Credentials(UpdateProfileBody{});
        body.profileId = family.profileId;
        body.customizations = std::move(pieces);
        body.avatar = avatar;
        return _api.Post<ErrorBody>("/api/updateProfile.php", body);
    }

    // Puts rows straight into the server's database: the test needs items without playing for them.
    void Give(const Family& family, const char* type, uint32_t id, int32_t quantity) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Server().DatabasePath().c_str(), &db), SQLITE_OK);
        // The server is running on the same file, so a lock it holds is waited for, up to five
        // seconds.
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(
            db, "INSERT INTO inventory_items (profile_id, item_type, item_id, quantity) VALUES (?, ?, ?, ?)",
            -1, &statement, nullptr);
        sqlite3_bind_int64(statement, 1, family.profileId);
        // SQLITE_STATIC makes SQLite keep the pointer without copying: `type` has to stay valid
        // until the statement has run.
        sqlite3_bind_text(statement, 2, type, -1, SQLITE_STATIC);
        sqlite3_bind_int64(statement, 3, id);
        sqlite3_bind_int(statement, 4, quantity);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
        sqlite3_close(db);
    }
};

TEST_F(InventoryEndpoints, EatingLowersACountThatNeverGoesBelowZero) {
    Family family = NewFamily(_api);
    Give(family, "consumable", 4, 2);
    // `left` is the count after the step. Starting from 2: -1 leaves 1, -5 would give -4 and stops
    // at 0. INT32_MIN is there because its opposite does not fit in 32 bits, so code that negates
    // the change would overflow.
    struct Step {
        int32_t change;
        int status;
        int32_t left;
    } steps[] = {
        {-1, 200, 1}, {-5, 200, 0}, // clamped
        {-1, 200, 0},               // eating at zero stays at zero
        {3, 400, 0},                // only negative changes
        {0, 400, 0},  {INT32_MIN, 200, 0},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(Use(family, 4, step.change).status, step.status) << step.change;
        EXPECT_EQ(Count(Inventory(family), "consumable", 4), step.left) << step.change;
    }
    // Values on both sides of the accepted types, with a valid change so that only the type can be
    // at fault.
    for (int32_t type : {0, 11, -3}) {
        auto answer = Use(family, type, -1);
        EXPECT_EQ(answer.status, 400) << type;
        EXPECT_EQ(answer.result.error, "invalid_consumable");
    }
    // A fruit the child never had is no row at all.
    EXPECT_EQ(Use(family, 7, -1).status, 200);
    // The one row is type 4, which stays in the inventory even at zero.
    EXPECT_EQ(Inventory(family).inventory.size(), 1u);
}

TEST_F(InventoryEndpoints, OnlyUnlockedPiecesCanBeWorn) {
    Family family = NewFamily(_api);
    Give(family, "customization", 1000302, 1); // Bear on the hands
    // A piece is {target, set}. The item given above unlocks {2, 3} only, so set 3 on target 0 is
    // refused with 403, whereas a target or set that does not exist gives 400.
    struct Case {
        std::vector<CustomizationItem> pieces;
        int status;
        const char* error;
    } cases[] = {
        {{{0, 1}, {4, 8}, {1, 0}}, 200, ""},      // default sets
        {{{2, 3}}, 200, ""},                      // the unlocked piece
        {{{0, 3}}, 403, "customization_locked"},  // Bear's head is still locked
        {{{5, 1}}, 400, "invalid_customization"}, // no sixth slot
        {{{0, 13}}, 400, "invalid_customization"},
        {{{0, 1}, {0, 8}}, 400, "invalid_customization"}, // two pieces on one slot
    };
    // An accepted look replaces the one before: three pieces after the first row, one after the
    // second. The four refusals have to leave that single piece in place.
    for (const auto& c : cases) {
        auto answer = Dress(family, c.pieces);
        EXPECT_EQ(answer.status, c.status) << c.error;
        EXPECT_EQ(answer.result.error, c.error);
    }
    InventoryResultBody inventory = Inventory(family);
    ASSERT_EQ(inventory.customizations.size(), 1u) << "a refused look changes nothing";
    EXPECT_EQ(inventory.customizations[0].customization_target, 2);
    EXPECT_EQ(inventory.customizations[0].customization_set, 3);
    EXPECT_EQ(inventory.avatarCharacterIndex, 2u);
    EXPECT_EQ(Dress(family, {}, 1000).status, 400);
}

} // namespace
