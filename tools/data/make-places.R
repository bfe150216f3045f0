# Writes places.txt, the gazetteer Find Place searches beside city.dat: one place a line as six
# tab-separated fields, name, kind, latitude (degrees N), longitude (degrees W), population and
# height in feet (0 where not given), after a few comment lines. The towns are every city of
# us.cities (r-cran-maps) inside 30-50 N, 105-125 W, named "City, ST" as in city.dat; then the
# landmarks of landmarks.csv, which must hold every label of labels.csv under its name.
# Usage: Rscript make-places.R LANDMARKS.csv LABELS.csv OUT.txt
args <- commandArgs(trailingOnly = TRUE)
stopifnot(length(args) == 3)
suppressMessages(library(maps))
data(us.cities, package = "maps")

name_limit <- 60  # characters, the viewer's limit
kinds <- c("peak", "town", "lake", "park", "range", "desert", "place")

landmarks <- read.csv(args[1], comment.char = "#", stringsAsFactors = FALSE, strip.white = TRUE)
labels <- read.csv(args[2], comment.char = "#", stringsAsFactors = FALSE, strip.white = TRUE)
stopifnot(all(landmarks$kind %in% kinds), !anyDuplicated(landmarks$name))
labelled <- match(labels$name, landmarks$name)
stopifnot(!anyNA(labelled),
          abs(landmarks$latitude[labelled] - labels$latitude) <= 0.1,
          abs(landmarks$longitude[labelled] - labels$longitude) <= 0.1)

cities <- us.cities
cities$label <- paste0(sub(" [A-Z]{2}$", "", cities$name), ", ", cities$country.etc)
cities$lon_w <- -cities$long
inside <- cities$lat >= 30 & cities$lat <= 50 & cities$lon_w >= 105 & cities$lon_w <= 125
cities <- cities[inside & !(cities$label %in% landmarks$name), ]
cities <- cities[order(-cities$pop, cities$label), ]
towns <- data.frame(kind = "town", name = cities$label, latitude = cities$lat,
                    longitude = cities$lon_w, population = cities$pop, feet = 0)

places <- rbind(towns, landmarks[, names(towns)])
stopifnot(nchar(places$name) <= name_limit, !grepl("[\t\n]", places$name),
          grepl("^[ -~]+$", places$name))

con <- file(args[3], "w")
writeLines(c(
  "# Orovia gazetteer: the places Find Place searches beside city.dat. Built by",
  "# tools/data/make-places.R from us.cities of the R package maps (r-cran-maps, GPL-2) and the",
  "# project's own tools/data/landmarks.csv. See data/README.md.",
  "# name\tkind\tlatitude N\tlongitude W\tpopulation\tfeet"), con)
lines <- sprintf("%s\t%s\t%.4f\t%.4f\t%d\t%d", places$name, places$kind, places$latitude,
                 places$longitude, as.integer(places$population), as.integer(places$feet))
writeLines(lines, con)
close(con)
cat(sprintf("places.txt: %d towns, %d landmarks\n", nrow(towns), nrow(landmarks)))
