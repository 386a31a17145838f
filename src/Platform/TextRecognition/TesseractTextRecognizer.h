#pragma once

#include "Platform/TextRecognition/TextRecognizer.h"

#include <QString>

#include <memory>

namespace veltrana {

// Text recognition over Tesseract 5: Simplified Chinese and English, LSTM
// engine only, dictionaries off.
//
// The page layout is analysed once; its text lines are then read in parallel
// on a dedicated pool of recognition threads, each keeping one engine alive
// for the life of the process (making one costs about half a second).
// Tesseract's own OpenMP threads are switched off in those threads, since we
// already use every core. At the accurate level every line is scaled up so
// that small interface text reaches the height the engine reads best.
class TesseractTextRecognizer : public TextRecognizer {
public:
    // dataPath: the folder holding chi_sim.traineddata and eng.traineddata;
    // empty means $TESSDATA_PREFIX, else the system's Tesseract 5 folder.
    // threads: how many recognition threads one recognition uses at most
    // (0: all of them). The text read never depends on it.
    explicit TesseractTextRecognizer(QString dataPath = {}, int threads = 0);

    std::vector<RecognizedTextLine> recognize(const QImage& image, RecognitionLevel level) const override;

    // Makes every recognition thread's engine in the background (all at
    // once, one per thread), so that a scan started later finds them ready.
    QFuture<void> prewarm() const override;

    // The process-wide recogniser over the default language data.
    static std::shared_ptr<const TextRecognizer> shared();

    // The number of recognition threads (one engine each).
    static int workerCount();

private:
    QString dataPath_;
    int threads_ = 0;
};

}  // namespace veltrana
