// "Degat" at the default inputs (the Arcane row and the six school runs raised as clicks, 70
// result fields written) beside its floor: 70 plain QLineEdit::setText calls on bare line edits.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <memory>

#include "bench/least_window.h"
#include "calc/spell_table.h"
#include "ui/qt/start_up.h"

namespace {

// Arg 0: the same inputs every time, so every field gets the text it already shows (Qt's cheap
// path). Arg 1: Intelligence and Wisdom alternate between 25 and 250, so every result changes.
void BM_Button15Click(benchmark::State& state) {
    vrel::qt::TVrel window;
    QStringList reports;
    window.handlers().setReporter([&](const vrel::forms::FailureReport& failure) {
        reports << QString::fromStdString(failure.text);
    });
    QPushButton* degat = window.findChild<QPushButton*>(QStringLiteral("Button15"));
    QLineEdit* intelligence = window.field(vrel::kIntelligenceField);
    QLineEdit* wisdom = window.field(vrel::kWisdomField);
    const bool alternate = state.range(0) != 0;
    int round = 0;
    for (auto _ : state) {
        if (alternate) {
            const QString statistic =
                (++round & 1) != 0 ? QStringLiteral("250") : QStringLiteral("25");
            intelligence->setText(statistic);
            wisdom->setText(statistic);
        }
        degat->click();
    }
    if (!reports.isEmpty())
        state.SkipWithError("a run failed");
    state.counters["fields"] = 2 * vrel::kSpellCount;
}
BENCHMARK(BM_Button15Click)->Arg(0)->Arg(1);

// Arg 0: the same 70 texts every time. Arg 1: two sets of 70 texts, taken in turn.
void BM_SetTextFloor(benchmark::State& state) {
    QWidget parent;
    std::array<std::unique_ptr<QLineEdit>, 2 * vrel::kSpellCount> edits;
    std::array<std::array<QString, 2 * vrel::kSpellCount>, 2> texts;
    std::size_t i = 0;
    for (const vrel::Spell& spell : vrel::kSpells) {
        for (int base : {spell.minimumBase, spell.maximumBase}) {
            edits[i] = std::make_unique<QLineEdit>(&parent);
            texts[0][i] = QString::number(base + 1);
            texts[1][i] = QString::number(state.range(0) != 0 ? base + 2 : base + 1);
            ++i;
        }
    }
    std::size_t round = 0;
    for (auto _ : state) {
        const auto& these = texts[++round & 1];
        for (std::size_t k = 0; k < edits.size(); ++k) edits[k]->setText(these[k]);
    }
    state.counters["fields"] = static_cast<double>(edits.size());
}
BENCHMARK(BM_SetTextFloor)->Arg(0)->Arg(1);

// Start-up: the three windows created and the main one shown, beside the least Qt Widgets window
// with the same title and menu.
void BM_StartUpWindows(benchmark::State& state) {
    for (auto _ : state) {
        auto program = std::make_unique<vrel::qt::Program>();
        program->vrel.show();
        QCoreApplication::processEvents();
        program->form5.buildContent();
        program->form6.buildContent();
        benchmark::DoNotOptimize(program.get());
    }
}
BENCHMARK(BM_StartUpWindows)->Unit(benchmark::kMicrosecond);

void BM_StartUpLeastWindow(benchmark::State& state) {
    for (auto _ : state) {
        const auto window = makeLeastWindow();
        window->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.get());
    }
}
BENCHMARK(BM_StartUpLeastWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
