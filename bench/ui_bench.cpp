// "Degat" at the default inputs (the Arcane row and the six school runs raised as clicks, 70
// result fields written) beside its floor: 70 plain QLineEdit::setText calls on bare line edits.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <memory>

#include "main_window.h"
#include "spell_table.h"

namespace {

void BM_Button15Click(benchmark::State& state) {
    vrel::ui::TVrel window;
    QStringList reports;
    window.handlers().setReporter([&](const QString& text) { reports << text; });
    QPushButton* degat = window.findChild<QPushButton*>(QStringLiteral("Button15"));
    for (auto _ : state) degat->click();
    if (!reports.isEmpty())
        state.SkipWithError("a run failed");
    state.counters["fields"] = 2 * vrel::kSpellCount;
}
BENCHMARK(BM_Button15Click);

void BM_SetTextFloor(benchmark::State& state) {
    QWidget parent;
    std::array<std::unique_ptr<QLineEdit>, 2 * vrel::kSpellCount> edits;
    std::array<QString, 2 * vrel::kSpellCount> texts;
    std::size_t i = 0;
    for (const vrel::Spell& spell : vrel::kSpells) {
        for (int base : {spell.minimumBase, spell.maximumBase}) {
            edits[i] = std::make_unique<QLineEdit>(&parent);
            texts[i] = QString::number(base + 1);
            ++i;
        }
    }
    for (auto _ : state) {
        for (std::size_t k = 0; k < edits.size(); ++k) edits[k]->setText(texts[k]);
    }
    state.counters["fields"] = static_cast<double>(edits.size());
}
BENCHMARK(BM_SetTextFloor);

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
