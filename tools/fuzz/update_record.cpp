/*
 * Reads an update record, saves each forced download newer than the version it holds, and requires
 * the result to survive a round trip.
 */
#include "fuzz/target.h"
#include "models/update_xml.h"

void fuzz(std::string_view input) {
    std::optional<UpdateXML> record = tryRead<UpdateXML>(input);
    if (!record)
        return;
    for (const ForceDownload& forced : record->forcedDownloads())
        if (forced.versionPackage > record->getPackageVersion(forced.assetPackage))
            record->savePackage(forced.assetPackage, forced.versionPackage, forced.device);
    requireRoundTrip(*record);
}
