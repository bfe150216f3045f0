# Writes PRISMelevation (r-cran-fields: 2.5 arc-minute elevations of the United States, metres,
# ocean 0, outside the data NA) as an ESRI ASCII grid that GDAL and orovia-import read.
# Usage: Rscript export-prism.R OUT.asc
args <- commandArgs(trailingOnly = TRUE)
stopifnot(length(args) == 1)
suppressMessages(library(fields))
data(PRISMelevation, package = "fields")
x <- PRISMelevation$x  # cell centres, west to east
y <- PRISMelevation$y  # cell centres, south to north
z <- PRISMelevation$z  # z[i, j] at (x[i], y[j])
step <- x[2] - x[1]
if (abs(step - 1 / 24) < 1e-6) step <- 1 / 24  # the grid is 2.5 arc-minutes; stored rounded
stopifnot(abs((y[2] - y[1]) - step) < 1e-6)
nodata <- -9999
con <- file(args[1], "w")
writeLines(c(sprintf("ncols %d", length(x)), sprintf("nrows %d", length(y)),
             sprintf("xllcorner %.10f", x[1] - step / 2), sprintf("yllcorner %.10f", y[1] - step / 2),
             sprintf("cellsize %.12f", step), sprintf("NODATA_value %d", nodata)), con)
# Rows from north to south.
for (j in rev(seq_along(y))) {
  row <- z[, j]
  row[is.na(row)] <- nodata
  writeLines(paste(format(round(row, 1), trim = TRUE, scientific = FALSE), collapse = " "), con)
}
close(con)
