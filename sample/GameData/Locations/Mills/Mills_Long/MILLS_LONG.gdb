Mills_Long
{
  Filter Properties = RoadCourse OW2000 GTM Touring
  Attrition = 30
  TrackName = Mills Long Circuit
  EventName = Mills Long Circuit
  VenueName = Mills Raceway
  Location = Northfield
  Length = 4.21 km
  TrackType = Permanent Road Course
  RaceLaps = 20
  GarageDepth = 2.0
}
