// "Degat" at the default inputs (the Arcane row and the six school runs raised as clicks, 70
// result fields written) beside its floor: 70 plain QLineEdit::setText calls on bare line edits.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <memory>

#include <QMainWindow>
#include <QMenuBar>

#include "spell_table.h"
#include "start_up.h"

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

// Start-up: the three windows created and the main one shown, beside the least Qt Widgets window
// with the same title and menu.
void BM_StartUpWindows(benchmark::State& state) {
    for (auto _ : state) {
        auto program = std::make_unique<vrel::ui::Program>();
        program->vrel.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(program.get());
    }
}
BENCHMARK(BM_StartUpWindows)->Unit(benchmark::kMicrosecond);

void BM_StartUpLeastWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto window = std::make_unique<QMainWindow>();
        window->setWindowTitle(QStringLiteral("Vrel Thaumix"));
        window->menuBar()
            ->addMenu(QStringLiteral("&Fichier"))
            ->addAction(QStringLiteral("&Quitter"));
        QMenu* help = window->menuBar()->addMenu(QStringLiteral("?"));
        help->addAction(QStringLiteral("&Aide"));
        help->addAction(QStringLiteral("&Copyright"));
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
