#include "UiFixture.h"
#include "tests/ui/FixedLevel.h"

#include "battle/DamageDealer.h"
#include "battle/EnemyHealth.h"
#include "battle/PeriodicDamage.h"
#include "battle/TapDamageDealer.h"
#include "battle/TapOnField.h"
#include "core/IObserverBase.h"
#include "services/Localization.h"
#include "state/Currency.h"
#include "state/CurrencyScn.h"
#include "tests/core/CultureScope.h"
#include "tests/services/ServicesFixture.h"
#include "ui/CurrencyDisplay.h"
#include "ui/CurrencyScnDisplay.h"
#include "ui/DamageDealerDisplay.h"
#include "ui/EnemyHealthDisplay.h"
#include "ui/GameLevelDisplay.h"
#include "ui/TapDamageDealerDisplay.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

using Engine::GameObject;
using Engine::TextLabel;
using namespace Idle::Game;
using namespace Idle::Game::UI;

namespace {

// One turret row with a damage per second that the test sets.
class FixedRow final : public IDamageReporter {
public:
    void Set(ScientificNotation damage) {
        const ScientificNotation previous = _damage;
        _damage = damage;
        OnChangeDamage.Raise(previous, damage);
    }

private:
    ScientificNotation _damage;
};

const char* const NullReference = "Object reference does not point to an instance of an object";

} // namespace

// The battle components the displays follow, made and enabled as the battle field makes them.
class Displays : public UiTest {
protected:
    Displays() {
        GameObject& battle = GameObject::Create("Battle");
        battle.SetActive(false); // references first, then creation
        health = &battle.AddComponent<EnemyHealth>();
        auto& periodic = battle.AddComponent<PeriodicDamage>();
        damage = &battle.AddComponent<DamageDealer>();
        damage->fields = {health, &periodic};
        auto& tapOnField = battle.AddComponent<TapOnField>();
        tap = &battle.AddComponent<TapDamageDealer>();
        tap->fields = {&tapOnField, damage, health};
        battle.SetActive(true);
        damage->Init({&row});
        level = &GameObject::Create("Level").AddComponent<FixedLevel>();
    }

    // A display of type T on a new interface object with a label, created but not enabled: the
    // test fills its fields and enables it.
    template <class T>
    T& MakeDisplay(TextLabel*& label) {
        GameObject& object = GameObject::CreateUi(std::string("Display ") + std::to_string(++_count));
        object.SetActive(false);
        label = &object.AddComponent<TextLabel>();
        T& display = object.AddComponent<T>();
        display.SetEnabled(false);
        object.SetActive(true);
        return display;
    }

    // A health display with its bar, following the fixture's health, created but not enabled.
    EnemyHealthDisplay& MakeHealthDisplay(TextLabel*& label) {
        auto& display = MakeDisplay<EnemyHealthDisplay>(label);
        auto& barImage = display.GetGameObject().AddComponent<Engine::Image>();
        auto& bar = display.GetGameObject().AddComponent<ProgressBarScn>();
        bar.fields._imgProgressBar = &barImage;
        display.fields = {health, &bar, label};
        return display;
    }

    // A new enemy of this level with its show delay passed.
    void ShowEnemy(int enemyLevel) {
        health->Init(enemyLevel, 1, false);
        Frames(8);
    }

    EnemyHealth* health = nullptr;
    DamageDealer* damage = nullptr;
    TapDamageDealer* tap = nullptr;
    FixedLevel* level = nullptr;
    FixedRow row;

private:
    int _count = 0;
};

namespace {

// Drives a display that follows its source while enabled: changes the source before it is enabled,
// raises the source's event with a value the source does not hold, disables it and changes the
// source twice, and enables it again. changeSource and raiseOther return the text each value shows.
void ExpectFollowsOnlyWhileEnabled(Engine::Component& display, const TextLabel& label,
                                   const std::function<std::string(int)>& changeSource,
                                   const std::function<std::string(int)>& raiseOther) {
    const std::string first = changeSource(1);
    display.SetEnabled(true);
    EXPECT_EQ(label.Text(), first) << "brought up to date when enabled";
    const std::string carried = raiseOther(2);
    EXPECT_EQ(label.Text(), carried) << "renders the value the event carries";
    display.SetEnabled(false);
    raiseOther(3);
    const std::string later = changeSource(4);
    EXPECT_EQ(label.Text(), carried) << "follows nothing while disabled";
    display.SetEnabled(true);
    EXPECT_EQ(label.Text(), later) << "brought up to date when enabled again";
    Engine::Destroy(display);
    Engine::Application::Current().Frame(); // carried out at the end of the frame
    raiseOther(5);
    EXPECT_EQ(label.Text(), later) << "follows nothing once destroyed";
}

// The comparison operators treat values that are close as equal; these must be identical.
void ExpectSame(ScientificNotation actual, ScientificNotation expected) {
    EXPECT_EQ(actual.Mantissa(), expected.Mantissa());
    EXPECT_EQ(actual.Order(), expected.Order());
}

std::string Text(double value) {
    return ScientificNotation(value).ToString();
}

} // namespace

TEST_F(Displays, DamageDisplayFollowsTheBoostedDamageOnlyWhileEnabled) {
    TextLabel* label = nullptr;
    auto& display = MakeDisplay<DamageDealerDisplay>(label);
    display.fields = {damage, label};
    ExpectFollowsOnlyWhileEnabled(
        display, *label,
        [&](int step) {
            row.Set(1000.0 * step);
            damage->SetBoost(2);
            return Text(2000.0 * step);
        },
        [&](int step) {
            damage->OnChange.Raise(ScientificNotation(7.5, 3 * step));
            return ScientificNotation(7.5, 3 * step).ToString();
        });
}

TEST_F(Displays, TapDisplayFollowsTheTapDamageOnlyWhileEnabled) {
    TextLabel* label = nullptr;
    auto& display = MakeDisplay<TapDamageDealerDisplay>(label);
    display.fields = {tap, label};
    ExpectFollowsOnlyWhileEnabled(
        display, *label,
        [&](int step) {
            row.Set(100.0 * step); // a tap adds 1 % of it
            return Text(1 + step);
        },
        [&](int step) {
            tap->OnChange.Raise(ScientificNotation(3.25, 4 * step));
            return ScientificNotation(3.25, 4 * step).ToString();
        });
}

TEST_F(Displays, LevelDisplayFollowsTheLevelOnlyWhileEnabled) {
    TextLabel* label = nullptr;
    auto& display = MakeDisplay<GameLevelDisplay>(label);
    display.fields = {level, label};
    ExpectFollowsOnlyWhileEnabled(
        display, *label,
        [&](int step) {
            level->SetValue(10 + step);
            return std::to_string(10 + step);
        },
        [&](int step) {
            level->OnChange.Raise(SecureInt(100 * step));
            return std::to_string(100 * step);
        });
    level->SetValue(12);
    TextLabel* second = nullptr;
    auto& twelve = MakeDisplay<GameLevelDisplay>(second);
    twelve.fields = {level, second};
    twelve.SetEnabled(true);
    EXPECT_EQ(second->Text(), "12");
}

TEST_F(Displays, HealthDisplayFollowsTheHealthOnlyWhileEnabled) {
    TextLabel* label = nullptr;
    auto& display = MakeHealthDisplay(label);
    ExpectFollowsOnlyWhileEnabled(
        display, *label,
        [&](int step) {
            health->Init(step, 1, false);
            const std::string full = ScientificNotation(std::ceil(10 * std::pow(1.043, step))).ToString();
            return full + " / " + full;
        },
        [&](int step) {
            health->OnChange.Raise(ScientificNotation(step));
            return Text(step) + " / " + EnemyHealthDisplay::ShownHealth(health->FullHealth()).ToString();
        });
    // Disabling detached both handlers: nothing but the test's own follows the health now.
    EXPECT_FALSE(health->OnInitialized.HasListeners());
    EXPECT_FALSE(health->OnChange.HasListeners());
}

TEST_F(Displays, HealthTextRoundsUpSoThatALivingEnemyNeverReadsZero) {
    TextLabel* label = nullptr;
    auto& display = MakeHealthDisplay(label);
    display.SetEnabled(true);
    const struct {
        ScientificNotation health;
        const char* text;
    } cases[] = {
        {ScientificNotation(10.43) - ScientificNotation(10), "1"}, // ten taps into 10.43
        {ScientificNotation(1, -9), "1"},
        {ScientificNotation(2.5), "3"},
        {ScientificNotation(10), "10"},
        {ScientificNotation(13.000000000002), "13"}, // float noise is no extra point
        {ScientificNotation(), "0"},
        {ScientificNotation(1.5, 5), "150K"},
        {ScientificNotation(1.5, 143), "150bq"},
    };
    for (const auto& c : cases) {
        health->OnChange.Raise(c.health);
        EXPECT_EQ(label->Text(), c.text) << c.text;
    }
}

TEST_F(Displays, HealthBarFillsForEachNewEnemyAndEmptiesAtZero) {
    TextLabel* label = nullptr;
    auto& display = MakeDisplay<EnemyHealthDisplay>(label);
    auto& barImage = display.GetGameObject().AddComponent<Engine::Image>();
    auto& bar = display.GetGameObject().AddComponent<ProgressBarScn>();
    bar.fields = {&barImage, true, 0.25f};
    display.fields = {health, &bar, label};

    ShowEnemy(20);
    const ScientificNotation full20 = health->Value();
    barImage.SetFillAmount(0.3f); // whatever it showed before
    display.SetEnabled(true);     // Initialize, then Render, with the present health
    ExpectSame(bar.MaxValue(), full20);
    EXPECT_EQ(barImage.FillAmount(), 1);
    EXPECT_EQ(label->Text(), "24 / 24"); // 23.2, rounded up

    health->GetDamage(full20 * 0.5);
    Frames(10);
    EXPECT_NEAR(barImage.FillAmount(), 0.5f, 0.1f);
    // A weaker enemy (a step down): its OnChange meets the old maximum and starts a fall, then
    // OnInitialized makes the new health the maximum and fills the bar.
    ShowEnemy(3);
    ExpectSame(bar.MaxValue(), health->Value());
    EXPECT_EQ(barImage.FillAmount(), 1);
    EXPECT_EQ(label->Text(), "12 / 12"); // 11.35
    // A stronger enemy (a step up) fills it as well.
    health->GetDamage(health->Value() * 0.9);
    ShowEnemy(40);
    EXPECT_EQ(barImage.FillAmount(), 1);
    ExpectSame(bar.MaxValue(), health->Value());

    // OnInitialized's own value becomes the maximum and fills the bar; the label is left alone.
    const std::string shown = label->Text();
    health->OnInitialized.Raise(ScientificNotation(50));
    ExpectSame(bar.MaxValue(), ScientificNotation(50));
    EXPECT_EQ(barImage.FillAmount(), 1);
    EXPECT_EQ(label->Text(), shown);

    health->GetDamage(health->Value()); // the kill
    EXPECT_EQ(label->Text(), "0 / 54"); // of 53.6
    Frames(10);
    EXPECT_EQ(barImage.FillAmount(), 0);
}

TEST_F(Displays, CurrencyDisplaysFollowFromInitUntilDestroyedEnabledOrNot) {
    Currency gems(0);
    CurrencyScn coins(ScientificNotation(1.234e6));
    TextLabel* gemsLabel = nullptr;
    TextLabel* coinsLabel = nullptr;
    auto& gemsDisplay = MakeDisplay<CurrencyDisplay>(gemsLabel);
    auto& coinsDisplay = MakeDisplay<CurrencyScnDisplay>(coinsLabel);
    gemsDisplay.fields._tmpValue = gemsLabel;
    coinsDisplay.fields._tmpValue = coinsLabel;

    gemsDisplay.Init(gems);
    coinsDisplay.Init(coins);
    EXPECT_EQ(gemsLabel->Text(), "0");
    EXPECT_EQ(coinsLabel->Text(), "1,234K");

    gems.Add(250); // the displays were never enabled
    coins.Add(ScientificNotation(5, 9));
    EXPECT_EQ(gemsLabel->Text(), "250");
    EXPECT_EQ(coinsLabel->Text(), (ScientificNotation(1.234e6) + ScientificNotation(5, 9)).ToString());
    gems.OnChange.Raise(SecureInt(7)); // the carried value, not the balance
    EXPECT_EQ(gemsLabel->Text(), "7");

    // A second Init adds a second subscription; destruction removes both.
    Currency other(40);
    gemsDisplay.Init(other);
    EXPECT_EQ(gemsLabel->Text(), "40");
    gems.Add(1);
    EXPECT_EQ(gemsLabel->Text(), "251");
    Engine::Destroy(gemsDisplay);
    Engine::Destroy(coinsDisplay);
    Frames(1);
    EXPECT_FALSE(gems.OnChange.HasListeners());
    EXPECT_FALSE(other.OnChange.HasListeners());
    EXPECT_FALSE(coins.OnChange.HasListeners());
}

// Every big number on screen reads in the language's culture and the chosen notation at once.
TEST_F(Displays, BigNumbersFollowAChangeOfLanguageOrNotationAtOnce) {
    const ServiceEnvironment services(false); // the shipped tables
    CultureScope system("en-US");
    CurrencyScn coins(ScientificNotation(1.5e9));
    TextLabel* coinsLabel = nullptr;
    TextLabel* dpsLabel = nullptr;
    TextLabel* healthLabel = nullptr;
    auto& coinsDisplay = MakeDisplay<CurrencyScnDisplay>(coinsLabel);
    coinsDisplay.fields._tmpValue = coinsLabel;
    coinsDisplay.Init(coins);
    auto& dpsDisplay = MakeDisplay<DamageDealerDisplay>(dpsLabel);
    dpsDisplay.fields = {damage, dpsLabel};
    auto& healthDisplay = MakeHealthDisplay(healthLabel);
    dpsDisplay.SetEnabled(true);
    healthDisplay.SetEnabled(true);
    row.Set(ScientificNotation(1.367e12));
    ShowEnemy(450); // a health of some 10^9
    const std::string groupedHealth = healthLabel->Text();
    EXPECT_EQ(coinsLabel->Text(), "1,500M");
    EXPECT_EQ(dpsLabel->Text(), "1,367B");

    auto& localization = *Idle::GameSpace::Localization::Instance();
    localization.SetLanguage(Engine::SystemLanguage::Russian);
    EXPECT_EQ(coinsLabel->Text(), "1\u00A0500M");
    EXPECT_EQ(dpsLabel->Text(), "1\u00A0367B");
    localization.SetNotation(Notation::Short);
    EXPECT_EQ(coinsLabel->Text(), "1,50B");
    EXPECT_EQ(dpsLabel->Text(), "1,37T");
    EXPECT_EQ(healthLabel->Text(), EnemyHealthDisplay::HealthText(health->Value(), health->FullHealth()));
    EXPECT_NE(healthLabel->Text(), groupedHealth);
    localization.SetLanguage(Engine::SystemLanguage::English);
    localization.SetNotation(Notation::Scientific);
    EXPECT_EQ(coinsLabel->Text(), "1.50e9");
    EXPECT_EQ(dpsLabel->Text(), "1.37e12");
    // A display disabled meanwhile catches up when enabled again.
    dpsDisplay.SetEnabled(false);
    localization.SetNotation(Notation::Grouped);
    dpsDisplay.SetEnabled(true);
    EXPECT_EQ(dpsLabel->Text(), "1,367B");
    Engine::Destroy(localization.GetGameObject());
    Frames(1);
}

// A display on an object that never became active gets no OnDestroy; the handler it left on the
// currency must not reach its freed memory.
TEST_F(Displays, CurrencyDisplayThatWasNeverCreatedLeavesNoDanglingHandler) {
    Currency gems(3);
    GameObject& hidden = GameObject::CreateUi("Hidden");
    hidden.SetActive(false);
    auto& label = hidden.AddComponent<TextLabel>();
    auto& display = hidden.AddComponent<CurrencyDisplay>();
    display.fields._tmpValue = &label;
    display.Init(gems);
    EXPECT_EQ(label.Text(), "3");
    Engine::Destroy(hidden);
    Frames(1);
    gems.Add(5); // under the sanitizers a raw handler here would read freed memory
    EXPECT_EQ(gems.Value(), 8);
    EXPECT_FALSE(gems.OnChange.HasListeners()); // its connection went with it
}

TEST_F(Displays, MissingReferencesAreRefusedWithTheNullReferenceMessage) {
    GameObject& notALevel = GameObject::Create("Not a level");
    auto& other = notALevel.AddComponent<TapOnField>();
    const std::function<void()> faults[] = {
        [&] {
            TextLabel* label = nullptr;
            auto& display = MakeDisplay<GameLevelDisplay>(label);
            display.fields._tmpCurrentLevel = label;
            display.SetEnabled(true); // no level set
        },
        [&] {
            TextLabel* label = nullptr;
            auto& display = MakeDisplay<GameLevelDisplay>(label);
            display.fields = {&other, label}; // a component that is no observable level
            display.SetEnabled(true);
        },
        [&] {
            TextLabel* label = nullptr;
            auto& display = MakeDisplay<GameLevelDisplay>(label);
            display.fields._gameLevel = level; // no label
            display.SetEnabled(true);
        },
        [&] {
            TextLabel* label = nullptr;
            auto& display = MakeDisplay<EnemyHealthDisplay>(label);
            display.fields = {health, {}, label}; // no bar
            display.SetEnabled(true);
        },
        [&] {
            TextLabel* label = nullptr;
            MakeDisplay<DamageDealerDisplay>(label).SetEnabled(true); // nothing set
        },
        [&] {
            Currency gems(1);
            TextLabel* label = nullptr;
            MakeDisplay<CurrencyDisplay>(label).Init(gems); // no label
        },
    };
    int index = 0;
    for (const auto& fault : faults) {
        try {
            fault();
            ADD_FAILURE() << "case " << index << " was not refused";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), NullReference) << "case " << index;
        }
        ++index;
    }
    level->SetValue(5); // refused displays left nothing subscribed
    EXPECT_FALSE(level->OnChange.HasListeners());
}
