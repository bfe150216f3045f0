# Writes the vector layers the importer and the resource generator use, as GeoJSON, from the
# databases of r-cran-maps:
#   land.geojson     land polygons (world database) around the western United States
#   lakes.geojson    lake polygons (lakes database) in the same area
#   borders.geojson  state borders (state database) and national borders (world database),
#                    interior lines only, so coastlines are not drawn as borders
#   states.geojson   state outlines of the contiguous United States, coasts included (locator map)
#   usland.geojson   land polygons of the whole continent's middle (locator map)
#   uslakes.geojson  lake polygons of the same area (locator map)
# Usage: Rscript export-layers.R OUTDIR
args <- commandArgs(trailingOnly = TRUE)
stopifnot(length(args) == 1)
suppressMessages(library(maps))
out <- args[1]

# Splits map() coordinates at their NA separators into a list of n x 2 matrices.
pieces <- function(m) {
  breaks <- c(0, which(is.na(m$x)), length(m$x) + 1)
  parts <- list()
  for (i in seq_len(length(breaks) - 1)) {
    idx <- (breaks[i] + 1):(breaks[i + 1] - 1)
    if (length(idx) >= 2) parts[[length(parts) + 1]] <- cbind(m$x[idx], m$y[idx])
  }
  parts
}

coords <- function(p) paste(sprintf("[%.5f,%.5f]", p[, 1], p[, 2]), collapse = ",")

ring <- function(p) {
  if (p[1, 1] != p[nrow(p), 1] || p[1, 2] != p[nrow(p), 2]) p <- rbind(p, p[1, ])
  p
}

write_features <- function(file, geometries) {
  features <- sprintf('{"type":"Feature","properties":{},"geometry":%s}', geometries)
  writeLines(c('{"type":"FeatureCollection","features":[', paste(features, collapse = ",\n"), "]}"),
             file.path(out, file))
}

polygons <- function(m) {
  sapply(Filter(function(p) nrow(p) >= 3, pieces(m)),
         function(p) sprintf('{"type":"Polygon","coordinates":[[%s]]}', coords(ring(p))))
}

lines <- function(m) {
  sapply(pieces(m), function(p) sprintf('{"type":"LineString","coordinates":[%s]}', coords(p)))
}

west <- c(-132, -98)
north <- c(24, 56)
write_features("land.geojson", polygons(map("world", fill = TRUE, plot = FALSE,
                                            xlim = west, ylim = north)))
write_features("lakes.geojson", polygons(map("lakes", fill = TRUE, plot = FALSE,
                                             xlim = west, ylim = north)))
write_features("borders.geojson", c(
  lines(map("state", boundary = FALSE, interior = TRUE, plot = FALSE)),
  lines(map("world", regions = c("USA", "Canada", "Mexico"), boundary = FALSE, interior = TRUE,
            plot = FALSE, xlim = west, ylim = north))))
write_features("states.geojson", lines(map("state", plot = FALSE)))
write_features("uslakes.geojson", polygons(map("lakes", fill = TRUE, plot = FALSE,
                                               xlim = c(-130, -60), ylim = c(15, 60))))
write_features("usland.geojson", polygons(map("world", fill = TRUE, plot = FALSE,
                                              xlim = c(-130, -60), ylim = c(15, 60))))
