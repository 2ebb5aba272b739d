/*
 * Loads the stored publisher settings, then lays the command line's choices over them. The load
 * must come first because it replaces the whole shared object and would wipe the overrides.
 */
#include "app/services_setup.h"

#include <cstdio>

#include "app/boot_timer.h"
#include "platform/io/storage.h"
#include "platform/base/log.h"
#include "services/publisher/publisher_settings.h"
#include "services/remote/remote_config_helper.h"

namespace cw::app {

void ConfigureServices(const Options& o) {
  vorn::PublisherSettings& s = vorn::PublisherSettings::Current();
  s = vorn::PublisherSettings::Load();  // the data folder is known now
  // An empty string means the option was not given, so the loaded value stands.
  if (!o.ads.empty()) vorn::ParseAdsMode(o.ads, s.adsMode);
  if (!o.adFailure.empty()) vorn::ParseAdFailure(o.adFailure, s.failure);
  if (!o.remoteConfig.empty()) s.remoteConfigFile = o.remoteConfig;
  // Can only switch this on; without the flag the loaded setting is kept.
  if (o.remoteNeverAnswers) s.remoteNeverAnswers = true;
  RemoteConfigHelper::verbose = o.verbose;
  BootTimer::SetVerbose(o.verbose);
  if (o.verbose) std::fprintf(stderr, "boot: assets from %s\n", Storage::assetDir().c_str());
  if (o.verbose) Debug::SetMinimumLevel(LogLevel::Debug);
}

}  // namespace cw::app
