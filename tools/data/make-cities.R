# Writes city.dat: 24-byte records of a 20-byte blank-padded name, then latitude and longitude in
# hundredths of a degree (north, west) as little-endian signed 16-bit integers.
# Cities come first, named "City, ST", chosen from us.cities (r-cran-maps) inside 30-50 N,
# 105-125 W by population, state capitals first, keeping each at least MinSpacing degrees from
# those already taken so that their names do not pile up on the map. Then the labels of
# labels.csv. The viewer never uses a file's last record, so the file ends with an end record.
# Usage: Rscript make-cities.R LABELS.csv OUT.dat
args <- commandArgs(trailingOnly = TRUE)
stopifnot(length(args) == 2)
suppressMessages(library(maps))
data(us.cities, package = "maps")

max_records <- 270   # the viewer's table
min_spacing <- 0.25  # degrees, about 17 miles north-south
name_width <- 20     # bytes; the viewer keeps at most 19 characters

labels <- read.csv(args[1], comment.char = "#", stringsAsFactors = FALSE, strip.white = TRUE)
stopifnot(all(nchar(labels$name) <= name_width - 1), !any(grepl(",", labels$name)))

cities <- us.cities
cities$city <- sub(" [A-Z]{2}$", "", cities$name)
cities$label <- paste0(cities$city, ", ", cities$country.etc)
cities$lon_w <- -cities$long
inside <- cities$lat >= 30 & cities$lat <= 50 & cities$lon_w >= 105 & cities$lon_w <= 125
cities <- cities[inside & nchar(cities$label) <= name_width - 1, ]
cities <- cities[order(-(cities$capital == 2), -cities$pop), ]

room <- max_records - nrow(labels) - 1
taken <- cities[0, ]
for (i in seq_len(nrow(cities))) {
  if (nrow(taken) >= room) break
  c <- cities[i, ]
  dlat <- taken$lat - c$lat
  dlon <- (taken$lon_w - c$lon_w) * cos(c$lat * pi / 180)
  if (nrow(taken) == 0 || min(sqrt(dlat^2 + dlon^2)) >= min_spacing) taken <- rbind(taken, c)
}

record <- function(con, name, lat, lon_w) {
  bytes <- charToRaw(name)
  writeBin(c(bytes, rep(charToRaw(" "), name_width - length(bytes))), con)
  writeBin(as.integer(round(c(lat, lon_w) * 100)), con, size = 2, endian = "little")
}

con <- file(args[2], "wb")
for (i in seq_len(nrow(taken))) record(con, taken$label[i], taken$lat[i], taken$lon_w[i])
for (i in seq_len(nrow(labels))) record(con, labels$name[i], labels$latitude[i], labels$longitude[i])
record(con, "(end of table)", 0, 0)
close(con)
cat(sprintf("city.dat: %d cities, %d labels, 1 end record\n", nrow(taken), nrow(labels)))
