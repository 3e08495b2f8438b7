"""The paper doll on which every unit is drawn. assets/cast/README.md is the artist's side of it."""
