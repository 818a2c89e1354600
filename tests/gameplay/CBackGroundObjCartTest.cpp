// The cart: a composite that rolls between two places, tap after tap on its body.
#include "frame/Serializer.h"
#include "gameplay/CBackGroundObjCart.h"
#include "tests/gameplay/SceneryFixture.h"

namespace {

constexpr float kX1 = 150, kX2 = 330, kY = 200;

// Body at (x, kY) rolling between kX1 and kX2, and a part `dx` to its right.
Value cartPart(const char* name, float dx, float dy) {
    return Value::table({{"spriteName", "aoAutumnTown"}, {"name", name}, {"x", kX1 + dx}, {"y", kY + dy},
                         {"moving", Value::table({{"Idle1", Value::table({{"time", 500}, {"x", kX2 + dx}})},
                                                  {"Idle2", Value::table({{"time", 500}, {"x", kX1 + dx}})}})}});
}

// A cart whose wheels sit where the art puts them, or (spread) one part well clear of the
// body, so that a tap can hit the part alone.
Value cart(bool spread = false) {
    Value body = cartPart("aoATCart", 0, 0);
    body.set("BGObjclass", "CBackGroundObjCart");
    return Value::table({{"complicated", true},
                         {"objects", Value::list({cartPart("aoATCartWheelBack", spread ? -120 : -38, 32),
                                                  cartPart("aoATCartWheelFront", 40, 32), body})}});
}

}  // namespace

class CartTest : public SceneryFixture {
protected:
    void playCart(bool spread = false) {
        play(Value::list({cart(spread)}));
        body = object<CBackGroundObjCart>("aoATCart");
        back = object("aoATCartWheelBack");
        front = object("aoATCartWheelFront");
        ASSERT_TRUE(body && back && front);
    }
    std::shared_ptr<CBackGroundObjCart> body;
    std::shared_ptr<CBackGroundObj> back, front;
};

TEST_F(CartTest, RollsToTheOtherPlaceAtEachTapOnItsBodyAndItsWheelsRollAlong) {
    playCart();
    ASSERT_EQ(body->parts.size(), 2u);
    // The parts came first, so taps reach the body before them.
    EXPECT_EQ(seq(*body), "Start");
    EXPECT_EQ(seq(*front), "Start");

    struct Step { const char* rolling; const char* standing; float to; };
    for (const Step s : {Step{"Idle1", "Start2", kX2}, Step{"Idle2", "Start1", kX1}, Step{"Idle1", "Start2", kX2}}) {
        SCOPED_TRACE(s.rolling);
        game->tap(body->sprite->x, kY);
        EXPECT_EQ(body->sprite->sequence(), std::string("aoATCart") + s.rolling);
        EXPECT_EQ(seq(*back), s.rolling);
        EXPECT_EQ(seq(*front), s.rolling);
        game->stepMs(CBackGroundObjCart::kRollMs + 20);
        EXPECT_EQ(seq(*body), s.standing);
        EXPECT_EQ(seq(*front), s.standing);
        EXPECT_FLOAT_EQ(body->sprite->x, s.to);
        EXPECT_FLOAT_EQ(back->sprite->x, s.to - 38);
        EXPECT_FLOAT_EQ(front->sprite->x, s.to + 40);
    }
    // Rolling the cart is taken, but scores nothing.
    EXPECT_EQ(missed(), 0);
    EXPECT_EQ(bgObjCount(), 0);
}

TEST_F(CartTest, APartTakesTheTapWithoutRollingAndTheBodyCountsTenPointsAround) {
    playCart(true);
    const eng::Bounds b = body->sprite->contentBounds();
    const eng::Bounds wb = back->sprite->contentBounds();
    ASSERT_LT(wb.xMin + 10, b.xMin - 10);  // the spread part lies clear of the body
    struct Case { const char* what; float x, y; bool taken, rolls; };
    const Case cases[] = {
        {"the part alone", wb.xMin + 2, (wb.yMin + wb.yMax) / 2, true, false},
        {"just outside the part", wb.xMin - 9, (wb.yMin + wb.yMax) / 2, true, false},
        {"inside the body", (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2, true, true},
        {"9 points right of the body", b.xMax + 9, (b.yMin + b.yMax) / 2, true, true},
        {"9 points above the body", (b.xMin + b.xMax) / 2, b.yMin - 9, true, true},
        {"11 points above the body", (b.xMin + b.xMax) / 2, b.yMin - 11, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double missedBefore = missed();
        const int placeBefore = body->curPosition;
        game->tap(c.x, c.y);
        EXPECT_EQ(missed() == missedBefore, c.taken);
        EXPECT_EQ(seq(*body) == "Idle" + std::to_string(placeBefore + 1), c.rolls) << seq(*body);
        game->stepMs(CBackGroundObjCart::kRollMs + 20);
        EXPECT_EQ(body->curPosition != placeBefore, c.rolls);
        // Back to the first place for the next case, its box where it was.
        if (body->curPosition == 1) {
            game->tap(body->sprite->x, kY);
            game->stepMs(CBackGroundObjCart::kRollMs + 20);
        }
        ASSERT_EQ(body->curPosition, 0);
        ASSERT_FLOAT_EQ(body->sprite->x, kX1);
    }
}

TEST_F(CartTest, TwoTapsCloseTogetherChangeItsPlaceTwice) {
    playCart();
    game->tap(kX1, kY);
    game->stepMs(200);
    game->tap(kX1 + 20, kY);  // it has rolled a little on its way
    game->stepMs(350);
    EXPECT_EQ(body->curPosition, 1);
    EXPECT_EQ(seq(*body), "Start2");
    game->stepMs(200);
    EXPECT_EQ(body->curPosition, 0);
    EXPECT_EQ(seq(*body), "Start1");
    EXPECT_EQ(missed(), 0);
}

TEST_F(CartTest, ItsRollFinishesThroughAPause) {
    playCart();
    game->tap(kX1, kY);
    level()->PauseApp();
    game->stepMs(1000);
    // The move stands still with the game, the stop's timer does not.
    EXPECT_EQ(seq(*body), "Start2");
    EXPECT_LT(body->sprite->x, kX2);
    level()->ResumeApp();
    game->stepMs(600);
    EXPECT_FLOAT_EQ(body->sprite->x, kX2);
}

TEST_F(CartTest, CreaturesCannotStrikeOverIt) {
    playCart();
    CEnemyFactory* f = spawner();
    EXPECT_FALSE(f->DoesEnemiesCanAttack(kX1, kY));
    EXPECT_FALSE(f->DoesEnemiesCanAttack(kX1 + 80, kY));  // within 10 points of its side
    EXPECT_TRUE(f->DoesEnemiesCanAttack(kX1 + 90, kY));
    EXPECT_TRUE(f->DoesEnemiesCanAttack(400, 100));
    // Where it stands now, not where it was.
    game->tap(kX1, kY);
    game->stepMs(CBackGroundObjCart::kRollMs + 20);
    EXPECT_TRUE(f->DoesEnemiesCanAttack(kX1, kY));
    EXPECT_FALSE(f->DoesEnemiesCanAttack(kX2, kY));
    body->blockAttack = false;
    EXPECT_TRUE(f->DoesEnemiesCanAttack(kX2, kY));
}

// The level's table is read again by the next level played in the same run: making the cart
// leaves its entry as it was.
TEST_F(CartTest, LeavesItsEntryInTheLevelTableAsItWas) {
    const Value entries = Value::list({cart()});
    const std::string before = SerializeToText(entries);
    play(entries);
    EXPECT_EQ(SerializeToText(entries), before);
}
